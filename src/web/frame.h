#pragma once

#include <memory>

#include "draw/painter.h"
#include "engine/ads.h"
#include "engine/scene.h"
#include "scene/assets.h"

namespace web {

/// What the page draws in a frame, in screen pixels: the scene, then over it the
/// advertising stand-in's banner, the copy notice and a shown interstitial, as the
/// desktop window draws them. The overlays take the pointer before the scene does.
class Frame {
 public:
  Frame(const scene::Assets& assets, engine::LocalAds& ads, const engine::Screen& screen);
  ~Frame();

  void Draw(draw::Painter& painter, engine::Scene& scene, double now);
  /// Whether an overlay changes by itself at `now` (the notice while it fades).
  bool Animating(double now) const;
  /// A press or release at a screen point; true when an overlay took it.
  bool Pointer(bool down, double x, double yFromTop);
  /// The notice that a share went to the clipboard, from `now` on.
  void ShowNotice(double now);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace web
