#include "scene/assets.h"

#include <stdexcept>

#include "art/catalog.h"
#include "scene/stats_parts.h"

namespace scene {

Assets::Assets() {
  AddFamily("lesson", art::LessonPictures());
  AddFamily("test", art::SkillTestPictures());
  AddFamily("quiz", art::QuizPictures());
  AddFamily("fu", art::FuPictures());
  AddFamily("about", art::AboutPictures());
  // The drill's hand and its explanation, drawn anew for every hand dealt (Replace).
  AddFamily("drill", art::DrillPictures());
  // The statistics card, written when the statistics screen opens.
  AddFamily("stats", {StatsPicture(progress::Stats{}, "2000-01-01")});
}

void Assets::AddFamily(const std::string& family, std::vector<art::Picture> pictures) {
  familyOrder_.push_back(family);
  engine::ImageAssetList& list = lists_[family];
  for (art::Picture& picture : pictures) {
    auto asset = std::make_unique<engine::ImageAsset>(engine::ImageAsset{picture.name, picture.width, picture.height});
    const engine::ImageAsset* raw = asset.get();
    list.push_back(raw);
    descriptions_.emplace(raw->name, std::move(picture));
    assets_.emplace(raw->name, std::move(asset));
  }
}

const engine::ImageAssetList& Assets::List(const std::string& family) const {
  auto it = lists_.find(family);
  if (it == lists_.end()) throw std::out_of_range("no image asset list " + family);
  return it->second;
}

const engine::ImageAsset* Assets::Find(const std::string& name) const {
  auto it = assets_.find(name);
  return it == assets_.end() ? nullptr : it->second.get();
}

const art::Picture* Assets::Description(const engine::ImageAsset& asset) const {
  auto it = descriptions_.find(asset.name);
  return it == descriptions_.end() ? nullptr : &it->second;
}

bool Assets::Replace(art::Picture picture) {
  auto asset = assets_.find(picture.name);
  if (asset == assets_.end()) return false;
  engine::ImageAsset& kept = *asset->second;
  kept.width = picture.width;
  kept.height = picture.height;
  ++kept.revision;
  descriptions_.at(kept.name) = std::move(picture);
  return true;
}

std::vector<const engine::ImageAsset*> Assets::All() const {
  std::vector<const engine::ImageAsset*> all;
  for (const std::string& family : familyOrder_) {
    const auto& list = lists_.at(family);
    all.insert(all.end(), list.begin(), list.end());
  }
  return all;
}

}  // namespace scene
