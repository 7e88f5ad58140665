#pragma once

#include <string>

#include "app_core/letterbox.h"
#include "engine/ads.h"
#include "engine/scene.h"
#include "scene/assets.h"

namespace web {

/// Mirrors what a screen reader should find on the canvas in an accessible layer of the
/// page (src/web/reading_layer.js): the shown panel's texts, pictures and buttons in
/// screen order (scene::ReadScreen), each a real element over the place it is drawn, a
/// button named by its caption (the score table's steppers by what they do: 翻を上げる ...);
/// and in a live region the answer marks' 正解 / 不正解 and the hint after a wrong answer,
/// cleared when the screen changes.
/// Activating a button taps its centre through the canvas's own pointer path, so the
/// disabled triggers, the switch's block and a shown interstitial stop it as they stop a
/// finger.
class ReadingLayer {
 public:
  /// Called after every drawn frame with the letterbox the frame was drawn in (backing-
  /// store pixels); hands the page a new list only when it changed. While an interstitial
  /// covers the screen, its close button is all there is to read and press.
  void Update(const engine::Scene& scene, const scene::Assets& assets, const engine::LocalAds& ads,
              const app_core::Letterbox& box);

 private:
  std::string last_;
  std::string lastAnnouncement_;  // the mark's word last seen
  std::string lastHint_;          // the test screen's hint last seen
};

/// The page's list for a scene: JSON {"items":[{"role":"button"|"text"|"img","name":...,
/// "path":...,"enabled":bool,"x":..,"y":..,"w":..,"h":..}...]} with rectangles in backing-
/// store pixels of the letterbox `box`; with `interstitial`, the shown interstitial's
/// badge and close button instead of the scene.
std::string ReadingList(const engine::Scene& scene, const scene::Assets& assets, const app_core::Letterbox& box,
                        bool interstitial = false);

}  // namespace web
