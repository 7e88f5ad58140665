#pragma once

#include <memory>
#include <string>

#include <cairo.h>
#include <pango/pangocairo.h>

// Text layout with Pango for the pictures and the screen: Japanese line breaking,
// sizes in user units of the current Cairo transform.
namespace host {

/// Owns a Pango layout.
struct LayoutDeleter {
  void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

/// How a piece of text is set.
struct TextStyle {
  double size = 40.0;                       ///< font size in user units
  bool bold = false;                        ///< bold weight
  PangoAlignment align = PANGO_ALIGN_LEFT;  ///< alignment of the lines within the width
  double width = -1.0;                      ///< wrap width in user units; negative: no wrapping
  double lineSpacing = 0.0;                 ///< line height as a multiple of the font's; 0: the font's own
};

/// A new layout for drawing on `cr`, from the one font map that every layout of the
/// process shares (held by a global, so its caches live as long as the process).
LayoutPtr NewLayout(cairo_t* cr);

/// A layout of `text` in Noto Sans CJK JP, wrapping at word or character boundaries
/// within the width. Metrics are not hinted, so a layout measures the same at every
/// scale of the transform.
LayoutPtr MakeTextLayout(cairo_t* cr, const std::string& text, const TextStyle& style);

/// The layout's logical width and height in user units.
void LayoutSize(PangoLayout* layout, double& width, double& height);

/// Draws the layout with its top-left corner at (x, y) in the current source colour.
void ShowLayout(cairo_t* cr, PangoLayout* layout, double x, double y);

/// "\r\n" and lone "\r" as "\n", the line break Pango lays out.
std::string NormalizeLineBreaks(const std::string& text);

}  // namespace host
