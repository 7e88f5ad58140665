#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "draw/painter.h"
#include "draw/text_measures.h"
#include "web/affine.h"

// The painter on the browser's Canvas 2D context. Cairo is the reference: where the two
// differ, this side does what Cairo does (a gradient keeps the user space it was set in,
// a new sub-path does not join the next arc, lines are 2 units wide at first).
namespace web {

/// Pixels in a canvas element of the page, out of sight.
class CanvasImage : public draw::Image {
 public:
  CanvasImage(int id, int width, int height) : id_(id), width_(width), height_(height) {}
  ~CanvasImage() override;
  CanvasImage(const CanvasImage&) = delete;
  CanvasImage& operator=(const CanvasImage&) = delete;
  int width() const override { return width_; }
  int height() const override { return height_; }
  int id() const { return id_; }

 private:
  int id_;
  int width_;
  int height_;
};

/// Draws on one Canvas 2D context: the screen's or an image's.
class CanvasPainter : public draw::Painter {
 public:
  /// A painter on the target made by tm_screen_target or tm_image_target.
  explicit CanvasPainter(int target);
  ~CanvasPainter() override;

  /// Drops the state and the pixels of the previous frame: identity transform, no clip,
  /// no open group, the defaults of a new painter. Without `clear` the pixels stay (for a
  /// frame that covers them all).
  void Reset(bool clear = true);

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
  void Clear() override { Reset(true); }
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
  // A gradient as it was set: its line in the user space of that moment, and its stops
  // as tm_set_gradient takes them.
  struct Gradient {
    double x0, y0, x1, y1;
    Affine space;
    std::vector<double> stops;
  };
  struct FontKey {
    double size = 0.0;
    bool bold = false;
    draw::Typeface face = draw::Typeface::Sans;
    bool operator==(const FontKey&) const = default;
  };
  // What the context holds, mirrored so that nothing needs asking the browser.
  struct State {
    Affine ctm;
    std::shared_ptr<const Gradient> gradient;  ///< null: a colour is the source
    Affine gradientSentFor;                    ///< the user space its ends were last sent in
    std::optional<FontKey> font;               ///< unknown after a group began
  };

  void Defaults(bool clear);
  void SendGradientIfMoved();  // before anything is painted with the source
  void UseFont(const draw::Font& font);
  // The extents of a text and the metrics of its font, from their measure at the
  // reference size.
  void MeasureAtReference(std::string_view utf8, const draw::Font& font, draw::TextExtents& extents,
                          draw::FontMetrics& metrics);

  int target_;
  State state_;
  std::vector<State> saved_;
  std::vector<std::size_t> groups_;  // saved_.size() at each open group
  bool newSubPath_ = false;
};

/// The text measures at the reference size, kept for every painter of the page:
/// measureText is the most expensive call the layout makes.
draw::TextMeasures& SharedTextMeasures();

}  // namespace web
