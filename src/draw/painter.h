#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

// The drawing surface every host gives the shared drawing code: paths, fills and
// strokes, linear gradients, clips, group opacity, images and text. The desktop
// implements it with Cairo and Pango, the browser with the Canvas 2D context. The
// screen renderer, the picture layout and the tile painter are written once against it.
//
// Coordinates are user units under the current transform; y grows downwards; angles are
// radians, clockwise on screen (from +x towards +y), as in both Cairo and Canvas 2D.
namespace draw {

/// A colour with straight (not premultiplied) alpha, channels 0 to 1.
struct Color {
  double r = 0.0, g = 0.0, b = 0.0, a = 1.0;
};

/// One stop of a linear gradient; offsets run from 0 to 1 along the gradient's line.
struct GradientStop {
  double offset = 0.0;
  Color color;
};

enum class LineCap { Butt, Round, Square };

/// The two typefaces the app draws with.
enum class Typeface {
  Sans,   ///< Noto Sans CJK JP: every text on screen and in pictures
  Serif,  ///< Noto Serif CJK JP: the characters on the tiles
};

/// How a run of text is set. Metrics are never hinted, so a text measures the same at
/// every scale of the transform; the language is Japanese.
struct Font {
  double size = 40.0;  ///< em size in user units
  bool bold = false;
  Typeface face = Typeface::Sans;
};

/// The vertical metrics of a font, in user units, both positive.
struct FontMetrics {
  double ascent = 0.0;   ///< from the baseline up to the top of the line box
  double descent = 0.0;  ///< from the baseline down to the bottom of the line box
};

/// The measures of one line of text, in user units, relative to its origin on the
/// baseline (x to the right, y downwards, so inkTop is usually negative).
struct TextExtents {
  double advance = 0.0;  ///< logical width: where the next text would start
  double inkLeft = 0.0, inkTop = 0.0, inkRight = 0.0, inkBottom = 0.0;  ///< the glyphs' ink box
};

/// Pixels held by a host: a rasterised picture, an icon, a cached layer. Made by
/// `Painter::NewImage`, drawn into with `Painter::PainterFor`, and drawn only by painters
/// of the same host.
class Image {
 public:
  virtual ~Image() = default;
  virtual int width() const = 0;   ///< in pixels
  virtual int height() const = 0;  ///< in pixels
  /// Bytes of pixel memory held, for cache budgets.
  std::size_t bytes() const { return static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()) * 4u; }
};

/// A drawing context. The current path survives Fill, Stroke and Clip (BeginPath starts a
/// new one), as in Canvas 2D. Save and Restore keep the transform, the clip, the source
/// (colour or gradient), the line style and the font state.
class Painter {
 public:
  virtual ~Painter() = default;

  // --- State and transform ---
  virtual void Save() = 0;
  virtual void Restore() = 0;
  virtual void Translate(double x, double y) = 0;
  virtual void Scale(double sx, double sy) = 0;
  virtual void Rotate(double radians) = 0;
  /// The length in device pixels of the user-space vector (dx, dy), per axis, as absolute
  /// values (to rasterise an image at the output's pixel size).
  virtual void UserToDeviceDistance(double& dx, double& dy) const = 0;

  // --- Paths ---
  virtual void BeginPath() = 0;
  virtual void MoveTo(double x, double y) = 0;
  virtual void LineTo(double x, double y) = 0;
  /// An arc around (cx, cy) from angle a0 to a1, clockwise on screen; a line joins it
  /// from the current point, if there is one.
  virtual void Arc(double cx, double cy, double radius, double a0, double a1) = 0;
  /// Ends the current sub-path, so the next arc does not join it with a line.
  virtual void NewSubPath() = 0;
  virtual void ClosePath() = 0;
  virtual void Rect(double x, double y, double w, double h) = 0;

  // --- Source and line style ---
  virtual void SetColor(const Color& color) = 0;
  /// A linear gradient from (x0, y0) to (x1, y1); beyond its ends the end colours
  /// continue (pad). A transparent stop should carry its neighbour's hue, so that the
  /// hosts' interpolations agree.
  virtual void SetLinearGradient(double x0, double y0, double x1, double y1,
                                 const std::vector<GradientStop>& stops) = 0;
  virtual void SetLineWidth(double width) = 0;
  virtual void SetLineCap(LineCap cap) = 0;
  /// Dash lengths in user units, starting `offset` into the pattern; empty: solid.
  virtual void SetDash(const std::vector<double>& dashes, double offset) = 0;

  // --- Painting ---
  virtual void Fill() = 0;    ///< fills the current path with the source (non-zero winding)
  virtual void Stroke() = 0;  ///< strokes the current path with the source and line style
  virtual void Clip() = 0;    ///< intersects the clip with the current path
  virtual void Paint() = 0;   ///< fills the whole clip with the source
  /// Makes every pixel of the target transparent, as a new image is. Called first, before
  /// any clip: it is how an image is drawn again without making a new one.
  virtual void Clear() = 0;

  /// Everything drawn until the matching EndGroup is composited at once with `alpha`:
  /// the opacity of a panel applies to the panel as a whole, not to each shape.
  virtual void BeginGroup() = 0;
  virtual void EndGroup(double alpha) = 0;

  // --- Images ---
  /// A new transparent image of width × height pixels; nullptr if the host cannot make
  /// one of that size.
  virtual std::unique_ptr<Image> NewImage(int width, int height) = 0;
  /// A painter that draws into `image`, one user unit a pixel, origin top left. The image
  /// must outlive it; its pixels are complete when the painter is destroyed.
  virtual std::unique_ptr<Painter> PainterFor(Image& image) = 0;
  /// Draws the image scaled to the box (x, y, w, h) with good filtering, at `alpha`. A
  /// one-pixel column stretched across the box fills each of its rows with its pixel.
  virtual void DrawImage(const Image& image, double x, double y, double w, double h, double alpha) = 0;
  /// As DrawImage, with the image's colours multiplied by (tint.r, tint.g, tint.b) inside
  /// its own shape and the result drawn at tint.a.
  virtual void DrawImageTinted(const Image& image, double x, double y, double w, double h, const Color& tint) = 0;

  // --- Text (one line; line breaking is the shared layout's work) ---
  virtual FontMetrics Metrics(const Font& font) = 0;
  /// The extents of `utf8` set as one line.
  virtual TextExtents Measure(std::string_view utf8, const Font& font) = 0;
  /// Draws `utf8` as one line with its origin on the baseline at (x, baseline), filled
  /// with the current source.
  virtual void FillText(std::string_view utf8, const Font& font, double x, double baseline) = 0;
};

}  // namespace draw
