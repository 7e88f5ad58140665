#pragma once

#include <algorithm>

#include <cairo.h>

namespace host {

inline constexpr double kPi = 3.14159265358979323846;

/// A colour of the drawings, channels 0 to 1.
struct Rgb {
  double r, g, b;
};

inline void SetRgb(cairo_t* cr, const Rgb& c, double alpha = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

/// Adds a rectangle with rounded corners to the path; the radius is clamped to fit.
inline void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::max(0.0, std::min({r, w / 2.0, h / 2.0}));
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2.0, 0.0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0.0, kPi / 2.0);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2.0, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3.0 * kPi / 2.0);
  cairo_close_path(cr);
}

}  // namespace host
