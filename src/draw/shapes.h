#pragma once

#include <algorithm>

#include "draw/painter.h"

// Small helpers shared by everything drawn through the painter.
namespace draw {

inline constexpr double kPi = 3.14159265358979323846;

/// An opaque colour of the drawings, channels 0 to 1.
struct Rgb {
  double r, g, b;
};

/// The colour at `alpha`.
inline Color WithAlpha(const Rgb& c, double alpha = 1.0) { return Color{c.r, c.g, c.b, alpha}; }

/// Sets an opaque drawing colour (or the colour at `alpha`) as the source.
inline void SetRgb(Painter& p, const Rgb& c, double alpha = 1.0) { p.SetColor(WithAlpha(c, alpha)); }

/// Starts a new path holding a rectangle with rounded corners; the radius is clamped to
/// fit.
inline void RoundedRect(Painter& p, double x, double y, double w, double h, double r) {
  r = std::max(0.0, std::min({r, w / 2.0, h / 2.0}));
  p.BeginPath();
  p.NewSubPath();
  p.Arc(x + w - r, y + r, r, -kPi / 2.0, 0.0);
  p.Arc(x + w - r, y + h - r, r, 0.0, kPi / 2.0);
  p.Arc(x + r, y + h - r, r, kPi / 2.0, kPi);
  p.Arc(x + r, y + r, r, kPi, 3.0 * kPi / 2.0);
  p.ClosePath();
}

/// Fills the current path and starts a new one.
inline void FillPath(Painter& p) {
  p.Fill();
  p.BeginPath();
}

/// Strokes the current path and starts a new one.
inline void StrokePath(Painter& p) {
  p.Stroke();
  p.BeginPath();
}

/// Clips to the current path and starts a new one.
inline void ClipPath(Painter& p) {
  p.Clip();
  p.BeginPath();
}

/// Starts a new path holding a rectangle.
inline void RectPath(Painter& p, double x, double y, double w, double h) {
  p.BeginPath();
  p.Rect(x, y, w, h);
}

/// Starts a new path holding a full circle.
inline void CirclePath(Painter& p, double cx, double cy, double r) {
  p.BeginPath();
  p.Arc(cx, cy, r, 0.0, 2.0 * kPi);
}

}  // namespace draw
