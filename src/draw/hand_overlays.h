#pragma once

#include "draw/overlay.h"
#include "engine/scene.h"
#include "scene/assets.h"
#include "scene/keys.h"
#include "scene/magnifier.h"

// What the hosts draw over the scene for a closer look and for the keyboard: the
// enlarged hand picture, and the focus ring around the focused button.
namespace draw {

/// The hand picture that scene::Magnifier enlarged: the scene darkened, the picture at
/// Magnifier::kZoom times its size, keeping the tapped point in place as far as the
/// picture still covers the screen, and a line that says a tap closes it. It passes the
/// pointer to the magnifier, which takes it while a picture is enlarged or when a tap
/// lands on a hand.
class MagnifierOverlay : public Overlay {
 public:
  MagnifierOverlay(scene::Magnifier& magnifier, const engine::Scene& scene, const scene::Assets& assets)
      : magnifier_(magnifier), scene_(scene), assets_(assets) {}
  void Draw(Painter& p, const engine::Screen& screen, double now) override;
  std::string Signature(double now) const override;
  bool Animating(double) const override { return false; }
  bool Pointer(bool down, double x, double yFromTop) override;

  /// Where the enlarged picture is drawn, in screen pixels (top-left origin), for a
  /// picture whose fitted box is `fit`, tapped at (x, y).
  static ScreenRect ZoomBox(const ScreenRect& fit, double x, double y, double zoom, const engine::Screen& screen);

 private:
  scene::Magnifier& magnifier_;
  const engine::Scene& scene_;
  const scene::Assets& assets_;
};

/// The keyboard focus: a ring around the focused button, drawn only while there is one.
class FocusOverlay : public Overlay {
 public:
  FocusOverlay(const scene::KeyFocus& focus, const engine::Scene& scene) : focus_(focus), scene_(scene) {}
  void Draw(Painter& p, const engine::Screen& screen, double now) override;
  std::string Signature(double now) const override;
  ScreenRect Bounds(Painter& painter, const engine::Screen& screen, double now) const override;
  bool Animating(double) const override { return false; }

 private:
  /// The ring's outer box, or an empty one without a focus.
  ScreenRect Ring() const;

  const scene::KeyFocus& focus_;
  const engine::Scene& scene_;
};

}  // namespace draw
