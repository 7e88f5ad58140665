#include "host/export.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "host/picture_renderer.h"
#include "host/png_file.h"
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

int ExportPictures(const scene::Assets& assets, const std::string& dir) {
  if (!MakeOutputDirectory(dir)) return 1;
  for (const engine::ImageAsset* asset : assets.All()) {
    const art::Picture* picture = assets.Description(*asset);
    if (picture == nullptr) {
      std::cerr << "tallymora: " << asset->name << ": no picture description\n";
      return 1;
    }
    std::string error;
    SurfacePtr surface = RenderPicture(*picture, asset->width, asset->height, error);
    if (!surface) {
      std::cerr << "tallymora: " << error << "\n";
      return 1;
    }
    const std::string file = (std::filesystem::path(dir) / PictureFileName(asset->name)).string();
    if (!WritePngFile(surface.get(), file, error)) {
      std::cerr << "tallymora: " << error << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace host
