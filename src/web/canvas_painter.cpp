#include "web/canvas_painter.h"

#include <cmath>

#include "web/js.h"

namespace web {

CanvasImage::~CanvasImage() { tm_free_image(id_); }

CanvasPainter::CanvasPainter(int target) : target_(target) { Defaults(false); }

CanvasPainter::~CanvasPainter() {
  // The context outlives the painter (an image may be drawn into again): leave it as found.
  while (!groups_.empty()) EndGroup(0.0);
  while (!saved_.empty()) Restore();
}

void CanvasPainter::Reset(bool clear) {
  while (!groups_.empty()) EndGroup(0.0);
  while (!saved_.empty()) Restore();
  Defaults(clear);
}

void CanvasPainter::Defaults(bool clear) {
  tm_reset(target_, clear ? 1 : 0);
  tm_begin_path(target_);
  // Cairo's defaults, which a frame starts from again.
  tm_set_color(target_, 0.0, 0.0, 0.0, 1.0);
  tm_set_line_width(target_, 2.0);
  tm_set_line_cap(target_, 0);
  tm_set_dash(target_, nullptr, 0, 0.0);
  state_ = State{};
  newSubPath_ = false;
}

void CanvasPainter::Save() {
  tm_save(target_);
  saved_.push_back(state_);
}

void CanvasPainter::Restore() {
  // A restore without its save, or one that would reach into an open group, does
  // nothing (Cairo reports it as an error on the context).
  const std::size_t floor = groups_.empty() ? 0 : groups_.back();
  if (saved_.size() <= floor) return;
  tm_restore(target_);
  state_ = saved_.back();
  saved_.pop_back();
}

void CanvasPainter::Translate(double x, double y) {
  tm_translate(target_, x, y);
  state_.ctm = Affine{1.0, 0.0, 0.0, 1.0, x, y}.Then(state_.ctm);
}

void CanvasPainter::Scale(double sx, double sy) {
  tm_scale(target_, sx, sy);
  state_.ctm = Affine{sx, 0.0, 0.0, sy, 0.0, 0.0}.Then(state_.ctm);
}

void CanvasPainter::Rotate(double radians) {
  tm_rotate(target_, radians);
  const double c = std::cos(radians), s = std::sin(radians);
  state_.ctm = Affine{c, s, -s, c, 0.0, 0.0}.Then(state_.ctm);
}

void CanvasPainter::UserToDeviceDistance(double& dx, double& dy) const {
  const Affine& m = state_.ctm;
  const double x = m.a * dx + m.c * dy;
  const double y = m.b * dx + m.d * dy;
  dx = std::fabs(x);
  dy = std::fabs(y);
}

void CanvasPainter::BeginPath() {
  tm_begin_path(target_);
  newSubPath_ = false;
}

void CanvasPainter::MoveTo(double x, double y) {
  tm_move_to(target_, x, y);
  newSubPath_ = false;
}

void CanvasPainter::LineTo(double x, double y) {
  tm_line_to(target_, x, y);
  newSubPath_ = false;
}

void CanvasPainter::Arc(double cx, double cy, double radius, double a0, double a1) {
  // Canvas joins an arc to the current point; after NewSubPath it starts afresh.
  if (newSubPath_) tm_move_to(target_, cx + radius * std::cos(a0), cy + radius * std::sin(a0));
  newSubPath_ = false;
  tm_arc(target_, cx, cy, radius, a0, a1);
}

void CanvasPainter::NewSubPath() { newSubPath_ = true; }

void CanvasPainter::ClosePath() { tm_close_path(target_); }

void CanvasPainter::Rect(double x, double y, double w, double h) {
  tm_rect(target_, x, y, w, h);
  newSubPath_ = false;
}

void CanvasPainter::SetColor(const draw::Color& color) {
  tm_set_color(target_, color.r, color.g, color.b, color.a);
  state_.gradient.reset();
}

void CanvasPainter::SetLinearGradient(double x0, double y0, double x1, double y1,
                                      const std::vector<draw::GradientStop>& stops) {
  auto gradient = std::make_shared<Gradient>();
  *gradient = Gradient{x0, y0, x1, y1, state_.ctm, {}};
  gradient->stops.reserve(stops.size() * 5);
  for (const draw::GradientStop& s : stops) {
    gradient->stops.insert(gradient->stops.end(), {s.offset, s.color.r, s.color.g, s.color.b, s.color.a});
  }
  tm_set_gradient(target_, x0, y0, x1, y1, gradient->stops.data(), static_cast<int>(stops.size()));
  state_.gradient = std::move(gradient);
  state_.gradientSentFor = state_.ctm;
}

void CanvasPainter::SendGradientIfMoved() {
  if (!state_.gradient || state_.gradientSentFor == state_.ctm) return;
  // Canvas places a gradient in the user space of the moment it paints; Cairo in that
  // of the moment it was set.
  const Gradient& g = *state_.gradient;
  double x0 = g.x0, y0 = g.y0, x1 = g.x1, y1 = g.y1;
  GradientEndsIn(g.space, state_.ctm, x0, y0, x1, y1);
  tm_set_gradient(target_, x0, y0, x1, y1, g.stops.data(), static_cast<int>(g.stops.size() / 5));
  state_.gradientSentFor = state_.ctm;
}

void CanvasPainter::SetLineWidth(double width) { tm_set_line_width(target_, width); }

void CanvasPainter::SetLineCap(draw::LineCap cap) {
  int value = 0;
  switch (cap) {
    case draw::LineCap::Butt: value = 0; break;
    case draw::LineCap::Round: value = 1; break;
    case draw::LineCap::Square: value = 2; break;
  }
  tm_set_line_cap(target_, value);
}

void CanvasPainter::SetDash(const std::vector<double>& dashes, double offset) {
  tm_set_dash(target_, dashes.data(), static_cast<int>(dashes.size()), offset);
}

void CanvasPainter::Fill() {
  SendGradientIfMoved();
  tm_fill(target_);
}

void CanvasPainter::Stroke() {
  SendGradientIfMoved();
  tm_stroke(target_);
}

void CanvasPainter::Clip() { tm_clip(target_); }

void CanvasPainter::Paint() {
  SendGradientIfMoved();
  int size[2] = {0, 0};
  tm_target_size(target_, size);
  // The target's device box in user units, so that the source stays where it was set.
  const Affine inverse = state_.ctm.Inverse();
  double x[4] = {0.0, static_cast<double>(size[0]), static_cast<double>(size[0]), 0.0};
  double y[4] = {0.0, 0.0, static_cast<double>(size[1]), static_cast<double>(size[1])};
  for (int i = 0; i < 4; ++i) inverse.Apply(x[i], y[i]);
  tm_paint_quad(target_, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
}

void CanvasPainter::BeginGroup() {
  tm_begin_group(target_);
  saved_.push_back(state_);
  groups_.push_back(saved_.size());
}

void CanvasPainter::EndGroup(double alpha) {
  if (groups_.empty()) return;
  // Whatever the group left saved goes with it, so that the layer's context is as it was
  // when the group began (the layer is kept for the next group).
  while (saved_.size() > groups_.back()) {
    tm_restore(target_);
    saved_.pop_back();
  }
  groups_.pop_back();
  tm_end_group(target_, alpha);
  state_ = saved_.back();
  saved_.pop_back();
}

std::unique_ptr<draw::Image> CanvasPainter::NewImage(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  const int id = tm_new_image(width, height);
  if (id == 0) return nullptr;
  return std::make_unique<CanvasImage>(id, width, height);
}

std::unique_ptr<draw::Painter> CanvasPainter::PainterFor(draw::Image& image) {
  auto& canvasImage = static_cast<CanvasImage&>(image);
  const int target = tm_image_target(canvasImage.id());
  if (target == 0) return nullptr;
  return std::make_unique<CanvasPainter>(target);
}

void CanvasPainter::DrawImage(const draw::Image& image, double x, double y, double w, double h, double alpha) {
  if (alpha <= 0.0 || w == 0.0 || h == 0.0) return;
  tm_draw_image(target_, static_cast<const CanvasImage&>(image).id(), x, y, w, h, alpha);
}

void CanvasPainter::DrawImageTinted(const draw::Image& image, double x, double y, double w, double h,
                                    const draw::Color& tint) {
  if (tint.r >= 1.0 && tint.g >= 1.0 && tint.b >= 1.0) {
    DrawImage(image, x, y, w, h, tint.a);
    return;
  }
  if (tint.a <= 0.0 || w == 0.0 || h == 0.0) return;
  tm_draw_image_tinted(target_, static_cast<const CanvasImage&>(image).id(), x, y, w, h, tint.r, tint.g, tint.b,
                       tint.a);
}

void CanvasPainter::UseFont(const draw::Font& font) {
  const FontKey key{font.size, font.bold, font.face};
  if (state_.font && *state_.font == key) return;
  tm_set_font(target_, font.size, font.bold ? 1 : 0, font.face == draw::Typeface::Serif ? 1 : 0);
  state_.font = key;
}

namespace {

// Text is measured at this size and scaled: Chromium rounds a font's ascent and descent
// to whole pixels, and a glyph's ink box nearly so, at the size it measures; the outlines
// are not hinted, so every measure grows in proportion to the size.
constexpr double kMeasureSize = 1000.0;

draw::Font AtMeasureSize(const draw::Font& font) {
  draw::Font reference = font;
  reference.size = kMeasureSize;
  return reference;
}

}  // namespace

void CanvasPainter::MeasureAtReference(std::string_view utf8, const draw::Font& font, draw::TextExtents& extents,
                                       draw::FontMetrics& metrics) {
  draw::TextMeasures& shared = SharedTextMeasures();
  const draw::Font reference = AtMeasureSize(font);
  const draw::TextExtents* known = shared.Find(utf8, reference);
  const draw::FontMetrics* knownMetrics = shared.FindMetrics(reference);
  if (known == nullptr || knownMetrics == nullptr) {
    UseFont(reference);
    double out[7] = {};
    tm_measure(target_, utf8.data(), utf8.size(), out);
    shared.Keep(utf8, reference, draw::TextExtents{out[0], out[1], out[2], out[3], out[4]});
    shared.KeepMetrics(reference, draw::FontMetrics{out[5], out[6]});
    known = shared.Find(utf8, reference);
    knownMetrics = shared.FindMetrics(reference);
  }
  const double k = font.size / kMeasureSize;
  extents = draw::TextExtents{known->advance * k, known->inkLeft * k, known->inkTop * k, known->inkRight * k,
                              known->inkBottom * k};
  metrics = draw::FontMetrics{knownMetrics->ascent * k, knownMetrics->descent * k};
}

draw::FontMetrics CanvasPainter::Metrics(const draw::Font& font) {
  draw::TextExtents extents;
  draw::FontMetrics metrics;
  MeasureAtReference("M", font, extents, metrics);
  return metrics;
}

draw::TextExtents CanvasPainter::Measure(std::string_view utf8, const draw::Font& font) {
  draw::TextExtents extents;
  draw::FontMetrics metrics;
  MeasureAtReference(utf8, font, extents, metrics);
  return extents;
}

void CanvasPainter::FillText(std::string_view utf8, const draw::Font& font, double x, double baseline) {
  if (utf8.empty()) return;
  UseFont(font);
  SendGradientIfMoved();
  tm_fill_text(target_, utf8.data(), utf8.size(), x, baseline);
}

draw::TextMeasures& SharedTextMeasures() {
  static draw::TextMeasures measures(50000);
  return measures;
}

}  // namespace web
