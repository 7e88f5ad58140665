#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "art/picture.h"
#include "engine/ui.h"

namespace scene {

/// The scene's image assets: each a name and a size for the engine, with the picture
/// description that the renderer draws. Lists are built once; assets live as long as
/// the scene.
class Assets {
 public:
  /// Builds every image asset list from the picture descriptions.
  Assets();

  /// The asset list of a family: "lesson", "test", "quiz", "fu", "about", and "drill" (the
  /// drill's hand and explanation, replaced with every hand).
  const engine::ImageAssetList& List(const std::string& family) const;
  /// The asset with this name ("quiz/12"), or nullptr.
  const engine::ImageAsset* Find(const std::string& name) const;
  /// The description drawn for an asset (found by its name), or nullptr for an asset not
  /// made here.
  const art::Picture* Description(const engine::ImageAsset& asset) const;
  /// Gives the asset named `picture.name` new content (a hand made at run time): its
  /// description and size change and its revision goes up, so every cache and layer
  /// that showed it draws it again. False, and nothing changes, when there is no such
  /// asset.
  bool Replace(art::Picture picture);
  /// Every asset, family by family, in list order.
  std::vector<const engine::ImageAsset*> All() const;

 private:
  void AddFamily(const std::string& family, std::vector<art::Picture> pictures);

  std::vector<std::string> familyOrder_;
  std::map<std::string, engine::ImageAssetList> lists_;
  std::map<std::string, std::unique_ptr<engine::ImageAsset>> assets_;
  std::map<std::string, art::Picture, std::less<>> descriptions_;  ///< by the asset's name
};

}  // namespace scene
