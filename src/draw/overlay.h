#pragma once

#include <string>

#include "draw/painter.h"
#include "engine/services.h"

namespace draw {

/// A rectangle in screen pixels, top-left origin.
struct ScreenRect {
  double x = 0.0;
  double y = 0.0;
  double width = 0.0;
  double height = 0.0;
  /// Whether the point lies inside; the right and bottom edges are outside.
  bool Contains(double px, double py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

/// Something the window draws over the scene, in screen pixels, that may take pointer
/// input before the scene does: the copy notice, and the place where an advertising
/// banner or interstitial shows itself in the window.
class Overlay {
 public:
  virtual ~Overlay() = default;
  /// Draws over the scene; `now` is the window's clock in seconds.
  virtual void Draw(Painter& painter, const engine::Screen& screen, double now) = 0;
  /// Everything Draw reads at `now` besides the screen, as bytes: equal signatures draw
  /// equal pixels. Empty when it draws nothing.
  virtual std::string Signature(double now) const = 0;
  /// Where Draw draws at `now`: nothing lands outside this box (the whole screen unless
  /// the overlay knows better), so a cached layer of it needs no more pixels than that.
  virtual ScreenRect Bounds(Painter& painter, const engine::Screen& screen, double now) const {
    (void)painter;
    (void)now;
    return ScreenRect{0.0, 0.0, static_cast<double>(screen.width), static_cast<double>(screen.height)};
  }
  /// Whether it changes by itself at `now` (the window keeps drawing frames meanwhile).
  virtual bool Animating(double now) const = 0;
  /// A press (down) or release at a screen point, top-left origin. Returning true takes
  /// the event: the scene does not see it.
  virtual bool Pointer(bool down, double x, double yFromTop) {
    (void)down;
    (void)x;
    (void)yFromTop;
    return false;
  }
};

}  // namespace draw
