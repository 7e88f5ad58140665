#pragma once

#include <memory>

#include "draw/layers.h"
#include "draw/painter.h"
#include "engine/ads.h"
#include "engine/scene.h"
#include "scene/app.h"
#include "scene/assets.h"

namespace web {

/// What the page draws in a frame: the scene, then over it the advertising stand-in's
/// banner, the copy notice and a shown interstitial, as the desktop window draws them,
/// with the screen letterboxed in the output. The overlays take the pointer before the
/// scene does.
///
/// A frame is composited from cached layers (draw::FrameLayers: the background, one
/// offscreen canvas per shown panel, one for the overlays), each drawn again only when
/// what it shows changes, so a fade costs a composite, not a redraw.
class Frame {
 public:
  Frame(scene::App& app, engine::LocalAds& ads, const engine::Screen& screen);
  ~Frame();

  /// Brings the layers up to date and composites them onto `output` (at the identity
  /// transform, one user unit an output pixel; `output` also makes the layers' images).
  /// When a layer's image cannot be made, the frame is drawn directly instead and the
  /// layers are let go.
  void Draw(draw::Painter& output, engine::Scene& scene, const draw::FrameTarget& target, double now);
  /// The same frame drawn straight onto `output`, without the layers.
  void DrawDirect(draw::Painter& output, engine::Scene& scene, const draw::FrameTarget& target, double now);
  /// Lets go of every layer.
  void DropLayers();
  /// Lets go of every layer and every kept picture: the page's fonts changed, so text
  /// drawn before may have been set in another font.
  void DropDrawn();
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
