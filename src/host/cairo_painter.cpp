#include "host/cairo_painter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "draw/text_measures.h"
#include "host/atomic_file.h"

namespace host {

namespace {

constexpr char kSansFamily[] = "Noto Sans CJK JP";
constexpr char kSerifFamily[] = "Noto Serif CJK JP";

struct LayoutDeleter {
  void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

// The font map of this thread, created on first use and kept while the thread lives:
// fonts and fontconfig patterns are cached in it. Pango's font maps are not to be
// shared between threads.
PangoFontMap* FontMap() {
  struct Holder {
    PangoFontMap* map = pango_cairo_font_map_new();
    ~Holder() { g_object_unref(map); }
  };
  static thread_local Holder holder;
  return holder.map;
}

// A Pango context of this thread's font map for drawing on `cr`, with the current
// transform, unhinted metrics, grey antialiasing and the Japanese language.
PangoContext* NewContext(cairo_t* cr) {
  PangoContext* context = pango_font_map_create_context(FontMap());
  pango_cairo_update_context(cr, context);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_language(context, pango_language_from_string("ja"));
  return context;
}

void SetFont(PangoFontDescription* description, const draw::Font& font) {
  pango_font_description_set_family(description, font.face == draw::Typeface::Serif ? kSerifFamily : kSansFamily);
  pango_font_description_set_weight(description, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(description, font.size * PANGO_SCALE);
}

// A layout of `text` for drawing on `cr`, with the current transform.
LayoutPtr MakeLayout(cairo_t* cr, std::string_view text, const draw::Font& font) {
  PangoContext* context = NewContext(cr);
  LayoutPtr layout(pango_layout_new(context));
  g_object_unref(context);  // the layout holds its own reference
  PangoFontDescription* description = pango_font_description_new();
  SetFont(description, font);
  pango_layout_set_font_description(layout.get(), description);
  pango_font_description_free(description);
  pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
  return layout;
}

// One line of text, left to right: nearly every text the app sets. It is shaped
// without a PangoLayout, because a layout also works out each font's metrics for its
// line height, shaping a sample text in a second font of its own, which doubles what a
// font's first use costs (the title's first frame uses five). Everything else is the
// layout's own: the same context, itemisation and rounded glyph positions, the runs
// side by side and their extents joined as a layout's line joins them, so the glyphs,
// the measures and the pixels are the layout's. Any other text (breaks, tabs, right to
// left, empty or malformed) is left to a layout.
class ShapedLine {
 public:
  static std::unique_ptr<ShapedLine> Shape(cairo_t* cr, std::string_view text, const draw::Font& font) {
    if (text.empty() || text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        !g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr) ||
        text.find_first_of("\n\r\t") != std::string_view::npos || text.find("\u2028") != std::string_view::npos ||
        text.find("\u2029") != std::string_view::npos) {
      return nullptr;
    }
    PangoContext* context = NewContext(cr);
    PangoFontDescription* description = pango_font_description_copy(pango_context_get_font_description(context));
    SetFont(description, font);
    pango_context_set_font_description(context, description);
    pango_font_description_free(description);
    const int length = static_cast<int>(text.size());
    GList* items = pango_itemize(context, text.data(), 0, length, nullptr, nullptr);
    g_object_unref(context);
    std::unique_ptr<ShapedLine> line(new ShapedLine);
    int next = 0;  // the runs must cover the text in order
    for (GList* i = items; i != nullptr; i = i->next) {
      auto* item = static_cast<PangoItem*>(i->data);
      i->data = nullptr;
      line->runs_.push_back(Run{item, pango_glyph_string_new()});
      if (item->analysis.level % 2 != 0 || item->analysis.font == nullptr || item->offset != next) line = nullptr;
      if (line == nullptr) break;
      next = item->offset + item->length;
      pango_shape_with_flags(text.data() + item->offset, item->length, text.data(), length, &item->analysis,
                             line->runs_.back().glyphs, PANGO_SHAPE_ROUND_POSITIONS);
    }
    g_list_free_full(items, [](gpointer item) {
      if (item != nullptr) pango_item_free(static_cast<PangoItem*>(item));
    });
    if (line == nullptr || next != length) return nullptr;
    return line;
  }

  ~ShapedLine() {
    for (Run& run : runs_) {
      pango_glyph_string_free(run.glyphs);
      pango_item_free(run.item);
    }
  }
  ShapedLine(const ShapedLine&) = delete;
  ShapedLine& operator=(const ShapedLine&) = delete;

  // Pango units, y from the baseline, joined as a layout's line joins its runs.
  void Extents(PangoRectangle& ink, PangoRectangle& logical) const {
    ink = logical = PangoRectangle{0, 0, 0, 0};
    int x = 0;
    for (const Run& run : runs_) {
      PangoRectangle runInk, runLogical;
      pango_glyph_string_extents(run.glyphs, run.item->analysis.font, &runInk, &runLogical);
      if (ink.width == 0 || ink.height == 0) {
        ink = runInk;
        ink.x += x;
      } else if (runInk.width != 0 && runInk.height != 0) {
        const int left = std::min(ink.x, x + runInk.x);
        ink.width = std::max(ink.x + ink.width, x + runInk.x + runInk.width) - left;
        ink.x = left;
        const int top = std::min(ink.y, runInk.y);
        ink.height = std::max(ink.y + ink.height, runInk.y + runInk.height) - top;
        ink.y = top;
      }
      const int left = std::min(logical.x, x + runLogical.x);
      logical.width = std::max(logical.x + logical.width, x + runLogical.x + runLogical.width) - left;
      logical.x = left;
      const int top = std::min(logical.y, runLogical.y);
      logical.height = std::max(logical.y + logical.height, runLogical.y + runLogical.height) - top;
      logical.y = top;
      x += runLogical.width;
    }
  }

  // Shows the glyphs with the line's origin at the current point. Each run's glyphs are
  // offset by the runs before it, as a layout's renderer places them.
  void Show(cairo_t* cr) {
    double x = 0.0, y = 0.0;
    cairo_get_current_point(cr, &x, &y);
    int offset = 0;
    for (Run& run : runs_) {
      PangoGlyphString* glyphs = run.glyphs;
      int width = 0;
      for (int g = 0; g < glyphs->num_glyphs; ++g) {
        width += glyphs->glyphs[g].geometry.width;
        glyphs->glyphs[g].geometry.x_offset += offset;
      }
      cairo_move_to(cr, x, y);
      pango_cairo_show_glyph_string(cr, run.item->analysis.font, glyphs);
      for (int g = 0; g < glyphs->num_glyphs; ++g) glyphs->glyphs[g].geometry.x_offset -= offset;
      offset += width;
    }
  }

 private:
  ShapedLine() = default;
  struct Run {
    PangoItem* item;
    PangoGlyphString* glyphs;
  };
  std::vector<Run> runs_;
};

// Pango's layouts are made per measure; what they measured is kept for this thread's
// painters, under the transform's linear part, as the ink follows the scale.
draw::TextMeasures& Measures() {
  static thread_local draw::TextMeasures measures(20000);
  return measures;
}

// The fonts' metrics, one table for every thread: the first measure of a font is the
// one every painter sets its lines with, so a picture drawn on another thread (the
// window's picture worker) lays out as it would on this one.
struct SharedMetrics {
  std::mutex mutex;
  draw::TextMeasures measures{20000};
};
SharedMetrics& FontMetricsTable() {
  static SharedMetrics table;
  return table;
}

double Units(int pango) { return pango / static_cast<double>(PANGO_SCALE); }

}  // namespace

void ReleaseTextCaches() {
  {
    SharedMetrics& table = FontMetricsTable();
    std::lock_guard lock(table.mutex);
    table.measures.Clear();
  }
  Measures().Clear();
  if (PANGO_IS_FC_FONT_MAP(FontMap())) pango_fc_font_map_cache_clear(PANGO_FC_FONT_MAP(FontMap()));
}

void LoadFontConfiguration() { FcInit(); }

std::unique_ptr<CairoImage> CairoImage::Create(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  return std::unique_ptr<CairoImage>(new CairoImage(std::move(surface)));
}

CairoPainter::~CairoPainter() {
  if (target_ != nullptr) {
    cairo_destroy(cr_);
    cairo_surface_flush(target_);
  }
}

std::unique_ptr<CairoPainter> CairoPainter::For(CairoImage& image) {
  return std::unique_ptr<CairoPainter>(new CairoPainter(cairo_create(image.surface()), image.surface()));
}

void CairoPainter::Save() { cairo_save(cr_); }
void CairoPainter::Restore() { cairo_restore(cr_); }
void CairoPainter::Translate(double x, double y) { cairo_translate(cr_, x, y); }
void CairoPainter::Scale(double sx, double sy) { cairo_scale(cr_, sx, sy); }
void CairoPainter::Rotate(double radians) { cairo_rotate(cr_, radians); }

void CairoPainter::UserToDeviceDistance(double& dx, double& dy) const {
  cairo_user_to_device_distance(cr_, &dx, &dy);
  dx = std::fabs(dx);
  dy = std::fabs(dy);
}

void CairoPainter::BeginPath() { cairo_new_path(cr_); }
void CairoPainter::MoveTo(double x, double y) { cairo_move_to(cr_, x, y); }
void CairoPainter::LineTo(double x, double y) { cairo_line_to(cr_, x, y); }
void CairoPainter::Arc(double cx, double cy, double radius, double a0, double a1) {
  cairo_arc(cr_, cx, cy, radius, a0, a1);
}
void CairoPainter::NewSubPath() { cairo_new_sub_path(cr_); }
void CairoPainter::ClosePath() { cairo_close_path(cr_); }
void CairoPainter::Rect(double x, double y, double w, double h) { cairo_rectangle(cr_, x, y, w, h); }

void CairoPainter::SetColor(const draw::Color& c) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }

void CairoPainter::SetLinearGradient(double x0, double y0, double x1, double y1,
                                     const std::vector<draw::GradientStop>& stops) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
  for (const draw::GradientStop& s : stops) {
    cairo_pattern_add_color_stop_rgba(pattern, s.offset, s.color.r, s.color.g, s.color.b, s.color.a);
  }
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_set_source(cr_, pattern);
  cairo_pattern_destroy(pattern);
}

void CairoPainter::SetLineWidth(double width) { cairo_set_line_width(cr_, width); }

void CairoPainter::SetLineCap(draw::LineCap cap) {
  cairo_set_line_cap(cr_, cap == draw::LineCap::Round    ? CAIRO_LINE_CAP_ROUND
                          : cap == draw::LineCap::Square ? CAIRO_LINE_CAP_SQUARE
                                                         : CAIRO_LINE_CAP_BUTT);
}

void CairoPainter::SetDash(const std::vector<double>& dashes, double offset) {
  cairo_set_dash(cr_, dashes.data(), static_cast<int>(dashes.size()), offset);
}

void CairoPainter::Fill() { cairo_fill_preserve(cr_); }
void CairoPainter::Stroke() { cairo_stroke_preserve(cr_); }
void CairoPainter::Clip() { cairo_clip_preserve(cr_); }
void CairoPainter::Paint() { cairo_paint(cr_); }

void CairoPainter::Clear() {
  cairo_save(cr_);
  cairo_reset_clip(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

void CairoPainter::BeginGroup() { cairo_push_group(cr_); }

void CairoPainter::EndGroup(double alpha) {
  cairo_pattern_t* group = cairo_pop_group(cr_);
  cairo_save(cr_);
  cairo_set_source(cr_, group);
  cairo_paint_with_alpha(cr_, alpha);
  cairo_restore(cr_);
  cairo_pattern_destroy(group);
}

std::unique_ptr<draw::Image> CairoPainter::NewImage(int width, int height) { return CairoImage::Create(width, height); }

std::unique_ptr<draw::Painter> CairoPainter::PainterFor(draw::Image& image) {
  return For(static_cast<CairoImage&>(image));
}

void CairoPainter::DrawImage(const draw::Image& image, double x, double y, double w, double h, double alpha) {
  cairo_surface_t* surface = static_cast<const CairoImage&>(image).surface();
  // A column stretched across (or a row down) is drawn with the nearest pixel, its
  // ends padded and cut to the box: exact, and as fast as a copy.
  const bool line = (image.width() == 1 && h == image.height()) || (image.height() == 1 && w == image.width());
  cairo_path_t* path = line ? cairo_copy_path(cr_) : nullptr;  // the box's path must not replace the caller's
  cairo_save(cr_);
  cairo_translate(cr_, x, y);
  cairo_scale(cr_, w / image.width(), h / image.height());
  if (line) {
    cairo_new_path(cr_);
    cairo_rectangle(cr_, 0.0, 0.0, image.width(), image.height());
    cairo_clip(cr_);
  }
  cairo_set_source_surface(cr_, surface, 0.0, 0.0);
  cairo_pattern_set_extend(cairo_get_source(cr_), line ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);
  cairo_pattern_set_filter(cairo_get_source(cr_), line ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
  cairo_paint_with_alpha(cr_, alpha);
  cairo_restore(cr_);
  if (path != nullptr) {
    cairo_new_path(cr_);
    if (path->status == CAIRO_STATUS_SUCCESS) cairo_append_path(cr_, path);
    cairo_path_destroy(path);
  }
}

void CairoPainter::DrawImageTinted(const draw::Image& image, double x, double y, double w, double h,
                                   const draw::Color& tint) {
  cairo_surface_t* surface = static_cast<const CairoImage&>(image).surface();
  cairo_save(cr_);
  cairo_translate(cr_, x, y);
  cairo_scale(cr_, w / image.width(), h / image.height());
  cairo_push_group(cr_);
  cairo_set_source_surface(cr_, surface, 0.0, 0.0);
  cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
  cairo_paint(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_MULTIPLY);
  cairo_set_source_rgb(cr_, tint.r, tint.g, tint.b);
  cairo_mask_surface(cr_, surface, 0.0, 0.0);
  cairo_pop_group_to_source(cr_);
  cairo_paint_with_alpha(cr_, tint.a);
  cairo_restore(cr_);
}

draw::FontMetrics CairoPainter::Metrics(const draw::Font& font) {
  // The line box of a character of the font itself: what Pango gives a line of text.
  // Metrics are not hinted, so they hardly depend on the transform; the first measure
  // of a font stands for every transform.
  SharedMetrics& table = FontMetricsTable();
  std::lock_guard lock(table.mutex);
  draw::TextMeasures& measures = table.measures;
  if (const draw::FontMetrics* known = measures.FindMetrics(font)) return *known;
  PangoRectangle logical;
  int baseline = 0;
  if (const std::unique_ptr<ShapedLine> run = ShapedLine::Shape(cr_, "あ", font)) {
    PangoRectangle ink;
    run->Extents(ink, logical);
    baseline = -logical.y;
  } else {
    LayoutPtr layout = MakeLayout(cr_, "あ", font);
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    baseline = pango_layout_get_baseline(layout.get());
  }
  const draw::FontMetrics metrics{Units(baseline), Units(logical.height - baseline)};
  measures.KeepMetrics(font, metrics);
  return metrics;
}

draw::TextExtents CairoPainter::Measure(std::string_view utf8, const draw::Font& font) {
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  const draw::MeasureScale scale{m.xx, m.yx, m.xy, m.yy};
  draw::TextMeasures& measures = Measures();
  if (const draw::TextExtents* known = measures.Find(utf8, font, scale)) return *known;
  PangoRectangle ink, logical;
  int baseline = 0;  // from the top of the extents
  if (const std::unique_ptr<ShapedLine> run = ShapedLine::Shape(cr_, utf8, font)) {
    run->Extents(ink, logical);
    // A layout's extents are from the top of its line, whose logical box starts there.
    baseline = -logical.y;
    ink.y += baseline;
    logical.y = 0;
  } else {
    LayoutPtr layout = MakeLayout(cr_, utf8, font);
    pango_layout_get_extents(layout.get(), &ink, &logical);
    baseline = pango_layout_get_baseline(layout.get());
  }
  draw::TextExtents e;
  e.advance = Units(logical.width);
  e.inkLeft = Units(ink.x);
  e.inkRight = Units(ink.x + ink.width);
  e.inkTop = Units(ink.y - baseline);
  e.inkBottom = Units(ink.y + ink.height - baseline);
  measures.Keep(utf8, font, e, scale);
  return e;
}

void CairoPainter::FillText(std::string_view utf8, const draw::Font& font, double x, double baseline) {
  if (utf8.empty()) return;
  const std::unique_ptr<ShapedLine> run = ShapedLine::Shape(cr_, utf8, font);
  LayoutPtr layout = run == nullptr ? MakeLayout(cr_, utf8, font) : nullptr;
  // Showing text moves the current point; the path being built is kept as it was.
  cairo_path_t* path = cairo_has_current_point(cr_) ? cairo_copy_path(cr_) : nullptr;
  cairo_new_path(cr_);
  cairo_move_to(cr_, x, baseline);
  if (run != nullptr) {
    run->Show(cr_);
  } else {
    pango_cairo_update_layout(cr_, layout.get());
    pango_cairo_show_layout_line(cr_, pango_layout_get_line_readonly(layout.get(), 0));
  }
  cairo_new_path(cr_);
  if (path != nullptr) {
    cairo_append_path(cr_, path);
    cairo_path_destroy(path);
  }
}

}  // namespace host

#if defined(__SANITIZE_ADDRESS__)
// LeakSanitizer would fail every sanitised program that draws text, because fontconfig
// and Pango fill process-wide caches on first use and never free them. Only the
// functions that create those cached objects are named here, so a leak of our own (a
// layout, a surface, a font description we did not release) is still reported:
// - the fontconfig patterns that Pango's font map substitutes, matches, sorts and
//   prepares for its fontsets;
// - fontconfig's configuration, loaded once;
// - Pango's interned language tags;
// - the D-Bus connection that SDL opens for the window, and what libdbus allocates for it
//   while it reads the bus (only SDL uses libdbus, and Debian's SDL has no symbols for
//   the suppression to name, so the library is named).
extern "C" const char* __lsan_default_suppressions() {
  return "leak:FcDefaultSubstitute\n"
         "leak:FcConfigSubstituteWithPat\n"
         "leak:FcFontRenderPrepare\n"
         "leak:FcFontSetMatch\n"
         "leak:FcFontSetSort\n"
         "leak:FcPatternBuild\n"
         "leak:FcInitLoadConfigAndFonts\n"
         "leak:pango_language_from_string\n"
         "leak:SDL_DBus_Init\n"
         "leak:libdbus-1.so\n";
}
// fontconfig and Pango are built without frame pointers, so the fast unwinder would stop
// at their first frame and a suppression could only name the whole library; the full
// unwinder reaches the functions above (and costs the drawing tests about twice the time).
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
// Without this, every sanitised run ends with a table of the suppressions used on
// standard error, which would break the one-line messages the programs promise.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
