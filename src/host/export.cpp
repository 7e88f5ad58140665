#include "host/export.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "draw/picture_layout.h"
#include "scene/assets.h"

namespace host {

std::string PictureFileName(const std::string& assetName) {
  std::string file = assetName;
  for (char& c : file) {
    if (c == '/') c = '_';
  }
  return file + ".png";
}

bool MakeOutputDirectory(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir)) {
    std::cerr << "tallymora: cannot create directory " << dir << ": " << (ec ? ec.message() : "not a directory")
              << "\n";
    return false;
  }
  return true;
}

std::unique_ptr<CairoImage> RenderPicture(const art::Picture& picture, int width, int height, std::string& error) {
  // A painter on a one-pixel image makes the picture's image and measures its text.
  std::unique_ptr<CairoImage> scratch = CairoImage::Create(1, 1);
  if (!scratch) {
    error = picture.name + ": cannot draw";
    return nullptr;
  }
  std::unique_ptr<draw::Image> image = draw::RenderPicture(*CairoPainter::For(*scratch), picture, width, height, error);
  return std::unique_ptr<CairoImage>(static_cast<CairoImage*>(image.release()));
}

int ExportPictures(const scene::Assets& assets, const std::string& dir) {
  if (!MakeOutputDirectory(dir)) return 1;
  for (const engine::ImageAsset* asset : assets.All()) {
    const art::Picture* picture = assets.Description(*asset);
    if (picture == nullptr) {
      std::cerr << "tallymora: " << asset->name << ": no picture description\n";
      return 1;
    }
    std::string error;
    std::unique_ptr<CairoImage> image = RenderPicture(*picture, asset->width, asset->height, error);
    if (!image) {
      std::cerr << "tallymora: " << error << "\n";
      return 1;
    }
    const std::string file = (std::filesystem::path(dir) / PictureFileName(asset->name)).string();
    if (!WritePng(image->surface(), file, error)) {
      std::cerr << "tallymora: " << error << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace host
