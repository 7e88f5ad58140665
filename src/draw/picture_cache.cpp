#include "draw/picture_cache.h"

#include "draw/picture_layout.h"
#include "scene/assets.h"

namespace draw {

namespace {

std::size_t ImageBytes(const Image* image) { return image == nullptr ? 0 : image->bytes(); }

}  // namespace

const Image* PictureCache::Get(Painter& host, const engine::ImageAsset& asset, int width, int height,
                               std::string& error) {
  auto it = entries_.find(&asset);
  if (it != entries_.end()) {
    it->second.lastUse = ++clock_;
    if (!it->second.error.empty()) return nullptr;  // reported when it first failed
    if (it->second.width == width && it->second.height == height) return it->second.image.get();
    bytes_ -= ImageBytes(it->second.image.get());
    entries_.erase(it);
  }
  Entry entry;
  entry.width = width;
  entry.height = height;
  entry.lastUse = ++clock_;
  const art::Picture* picture = assets_.Description(asset);
  if (picture == nullptr) {
    entry.error = asset.name + ": no picture description for this image asset";
  } else {
    entry.image = RenderPicture(host, *picture, width, height, entry.error);
    ++renders_;
  }
  if (!entry.error.empty()) error = entry.error;
  const Image* out = entry.image.get();
  bytes_ += ImageBytes(out);
  entries_[&asset] = std::move(entry);
  Trim(&asset);
  return out;
}

void PictureCache::Trim(const engine::ImageAsset* keep) {
  while (bytes_ > budget_) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->first == keep || !it->second.image) continue;
      if (oldest == entries_.end() || it->second.lastUse < oldest->second.lastUse) oldest = it;
    }
    if (oldest == entries_.end()) return;  // only the picture just drawn is left
    bytes_ -= ImageBytes(oldest->second.image.get());
    entries_.erase(oldest);
  }
}

std::size_t PictureCache::size() const {
  std::size_t n = 0;
  for (const auto& [asset, entry] : entries_) n += entry.image ? 1 : 0;
  return n;
}

}  // namespace draw
