#include "host/export.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <thread>
#include <vector>

#include "draw/picture_layout.h"
#include "host/png.h"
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

namespace {

// Renders and writes one asset's picture; false with the one-line reason.
bool ExportOne(const scene::Assets& assets, const engine::ImageAsset& asset, const std::string& dir,
               std::string& error) {
  const art::Picture* picture = assets.Description(asset);
  if (picture == nullptr) {
    error = asset.name + ": no picture description";
    return false;
  }
  std::unique_ptr<CairoImage> image = RenderPicture(*picture, asset.width, asset.height, error);
  if (!image) return false;
  return WritePng(image->surface(), (std::filesystem::path(dir) / PictureFileName(asset.name)).string(), error);
}

}  // namespace

int ExportPictures(const scene::Assets& assets, const std::string& dir, unsigned threads) {
  if (!MakeOutputDirectory(dir)) return 1;
  const std::vector<const engine::ImageAsset*> all = assets.All();
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  threads = static_cast<unsigned>(std::min<std::size_t>(threads, std::max<std::size_t>(1, all.size())));
  // Each thread takes the next picture; it draws with a painter of its own (Pango's font
  // maps are per thread). The first failure in asset order is the one reported.
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::vector<std::string> errors(all.size());
  auto work = [&]() {
    for (std::size_t i = next++; i < all.size() && !failed; i = next++) {
      if (!ExportOne(assets, *all[i], dir, errors[i])) failed = true;
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  for (const std::string& error : errors) {
    if (!error.empty()) {
      std::cerr << "tallymora: " << error << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace host
