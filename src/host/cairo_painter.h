#pragma once

#include <memory>
#include <string>

#include <cairo.h>

#include "draw/painter.h"
#include "host/png.h"  // the PNG writer for its images

// The painter on Cairo and Pango, for the window, the screenshots and the picture export.
namespace host {

/// Owns a Cairo surface.
struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

/// Pixels in a Cairo image surface (ARGB32, premultiplied).
class CairoImage : public draw::Image {
 public:
  /// A new transparent image, or nullptr when Cairo cannot make one of that size.
  static std::unique_ptr<CairoImage> Create(int width, int height);

  int width() const override { return cairo_image_surface_get_width(surface_.get()); }
  int height() const override { return cairo_image_surface_get_height(surface_.get()); }
  cairo_surface_t* surface() const { return surface_.get(); }

 private:
  explicit CairoImage(SurfacePtr surface) : surface_(std::move(surface)) {}
  SurfacePtr surface_;
};

/// draw::Painter on a Cairo context. Text is set by Pango from one font map a thread,
/// with unhinted metrics, grey antialiasing and the Japanese language, in Noto Sans CJK
/// JP (Noto Serif CJK JP for the tiles).
class CairoPainter : public draw::Painter {
 public:
  /// Draws on `cr`, which the caller keeps.
  explicit CairoPainter(cairo_t* cr) : cr_(cr) {}
  ~CairoPainter() override;
  CairoPainter(const CairoPainter&) = delete;
  CairoPainter& operator=(const CairoPainter&) = delete;

  /// A painter that draws into `image`, owning its context.
  static std::unique_ptr<CairoPainter> For(CairoImage& image);

  cairo_t* context() const { return cr_; }

  void Save() override;
  void Restore() override;
  void Translate(double x, double y) override;
  void Scale(double sx, double sy) override;
  void Rotate(double radians) override;
  void UserToDeviceDistance(double& dx, double& dy) const override;

  void BeginPath() override;
  void MoveTo(double x, double y) override;
  void LineTo(double x, double y) override;
  void Arc(double cx, double cy, double radius, double a0, double a1) override;
  void NewSubPath() override;
  void ClosePath() override;
  void Rect(double x, double y, double w, double h) override;

  void SetColor(const draw::Color& color) override;
  void SetLinearGradient(double x0, double y0, double x1, double y1,
                         const std::vector<draw::GradientStop>& stops) override;
  void SetLineWidth(double width) override;
  void SetLineCap(draw::LineCap cap) override;
  void SetDash(const std::vector<double>& dashes, double offset) override;

  void Fill() override;
  void Stroke() override;
  void Clip() override;
  void Paint() override;
  void Clear() override;
  void BeginGroup() override;
  void EndGroup(double alpha) override;

  std::unique_ptr<draw::Image> NewImage(int width, int height) override;
  std::unique_ptr<draw::Painter> PainterFor(draw::Image& image) override;
  void DrawImage(const draw::Image& image, double x, double y, double w, double h, double alpha) override;
  void DrawImageTinted(const draw::Image& image, double x, double y, double w, double h,
                       const draw::Color& tint) override;

  draw::FontMetrics Metrics(const draw::Font& font) override;
  draw::TextExtents Measure(std::string_view utf8, const draw::Font& font) override;
  void FillText(std::string_view utf8, const draw::Font& font, double x, double baseline) override;

 private:
  CairoPainter(cairo_t* cr, cairo_surface_t* target) : cr_(cr), target_(target) {}

  cairo_t* cr_;
  cairo_surface_t* target_ = nullptr;  ///< set when the painter owns cr_: flushed at the end
};

/// Lets go of the fonts and text measures this thread's painters keep: after a change of
/// the output's scale, those of the old one are not used again.
void ReleaseTextCaches();

/// Loads fontconfig's configuration and its font caches, which the first text set in
/// the process would otherwise load: a window calls it on a thread of its own while the
/// display is set up. Fontconfig keeps them for the process; safe from any thread.
void LoadFontConfiguration();

}  // namespace host
