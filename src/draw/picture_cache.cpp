#include "draw/picture_cache.h"

#include <algorithm>

#include "draw/picture_layout.h"
#include "scene/assets.h"

namespace draw {

namespace {

std::size_t ImageBytes(const Image* image) { return image == nullptr ? 0 : image->bytes(); }

}  // namespace

const PictureCache::Entry* PictureCache::Current(const engine::ImageAsset& asset, int width, int height) const {
  auto it = entries_.find(asset.name);
  if (it == entries_.end() || it->second.revision != asset.revision) return nullptr;
  if (!it->second.error.empty()) return &it->second;  // a failure holds at every size
  return it->second.width == width && it->second.height == height ? &it->second : nullptr;
}

PictureCache::Entry& PictureCache::Fetch(Painter& host, const engine::ImageAsset& asset, int width, int height,
                                         bool shown) {
  if (shown) shown_ = asset.name;
  if (Current(asset, width, height) != nullptr) {
    Entry& kept = entries_.find(asset.name)->second;
    kept.lastUse = ++clock_;
    return kept;  // a failure was reported when it first failed
  }
  if (auto it = entries_.find(asset.name); it != entries_.end()) {
    bytes_ -= ImageBytes(it->second.image.get());
    entries_.erase(it);
  }
  Entry entry;
  entry.revision = asset.revision;
  entry.width = width;
  entry.height = height;
  entry.lastUse = ++clock_;
  const art::Picture* picture = assets_.Description(asset);
  if (picture == nullptr) {
    entry.error = asset.name + ": no picture description for this image asset";
  } else {
    // Room first, so that the pictures held never pass the budget, not even while this
    // one is drawn.
    Trim(asset.name, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
    entry.image = RenderPicture(host, *picture, width, height, entry.error);
    ++renders_;
  }
  bytes_ += ImageBytes(entry.image.get());
  Entry& kept = entries_[asset.name] = std::move(entry);
  Trim(asset.name);
  return kept;
}

const art::Picture* PictureCache::ToDraw(const engine::ImageAsset& asset, int width, int height) const {
  if (width <= 0 || height <= 0 || Current(asset, width, height) != nullptr) return nullptr;
  return assets_.Description(asset);
}

void PictureCache::MakeRoom(const engine::ImageAsset& asset, int width, int height) {
  if (width > 0 && height > 0)
    Trim(asset.name, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
}

void PictureCache::Keep(const engine::ImageAsset& asset, unsigned revision, int width, int height,
                        std::unique_ptr<Image> image, const std::string& error) {
  if (revision != asset.revision || Current(asset, width, height) != nullptr) return;
  if (auto it = entries_.find(asset.name); it != entries_.end()) {
    bytes_ -= ImageBytes(it->second.image.get());
    entries_.erase(it);
  }
  Trim(asset.name, ImageBytes(image.get()));
  Entry entry;
  entry.revision = revision;
  entry.width = width;
  entry.height = height;
  entry.lastUse = ++clock_;
  entry.error = image != nullptr ? std::string() : !error.empty() ? error : asset.name + ": the picture was not drawn";
  entry.image = std::move(image);
  ++renders_;
  bytes_ += ImageBytes(entry.image.get());
  entries_[asset.name] = std::move(entry);
  Trim(asset.name);
  std::erase_if(wanted_, [&](const Wanted& w) { return w.asset == &asset; });
}

const Image* PictureCache::Get(Painter& host, const engine::ImageAsset& asset, int width, int height,
                               std::string& error) {
  const Entry* current = Current(asset, width, height);
  const bool known = current != nullptr && !current->error.empty();
  Entry& entry = Fetch(host, asset, width, height, true);
  if (!entry.error.empty()) {
    if (!known) error = entry.error;
    return nullptr;
  }
  return entry.image.get();
}

void PictureCache::WantNeighbours(const engine::ImageAsset& asset, int width, int height) {
  wanted_.clear();
  const std::size_t slash = asset.name.find('/');
  if (slash == std::string::npos || assets_.Find(asset.name) != &asset) return;  // not one of the lists
  const engine::ImageAssetList& list = assets_.List(asset.name.substr(0, slash));
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] != &asset) continue;
    if (i + 1 < list.size()) wanted_.push_back({list[i + 1], width, height});  // the next page first
    if (i > 0) wanted_.push_back({list[i - 1], width, height});
    break;
  }
  // Those already kept at that size need nothing.
  std::erase_if(wanted_, [&](const Wanted& w) { return Current(*w.asset, w.width, w.height) != nullptr; });
}

bool PictureCache::Want(const engine::ImageAsset& asset, int width, int height, bool first) {
  if (Current(asset, width, height) != nullptr) return false;
  const auto same = [&](const Wanted& w) { return w.asset == &asset && w.width == width && w.height == height; };
  if (first) {
    std::erase_if(wanted_, same);
    wanted_.insert(wanted_.begin(), {&asset, width, height});
  } else if (std::none_of(wanted_.begin(), wanted_.end(), same)) {
    wanted_.push_back({&asset, width, height});
  }
  return true;
}

bool PictureCache::Prefetch(Painter& host) {
  if (wanted_.empty()) return false;
  const Wanted w = wanted_.front();
  wanted_.erase(wanted_.begin());
  Fetch(host, *w.asset, w.width, w.height, false);
  return true;
}

void PictureCache::Release() {
  std::erase_if(entries_, [](const auto& e) { return e.second.error.empty(); });
  bytes_ = 0;
  wanted_.clear();
}

void PictureCache::Trim(const std::string& keep, std::size_t incoming) {
  while (bytes_ + incoming > budget_) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->first == keep || it->first == shown_ || !it->second.image) continue;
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
