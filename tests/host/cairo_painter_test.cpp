#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <pango/pangocairo.h>

#include "host/cairo_painter.h"

namespace {

// The painter measures a text the same whatever the transform, before and after the
// window lets go of its text caches on a resize.
TEST(CairoPainter, MeasuresAlikeAtEveryScaleAndAfterAReleaseOfItsCaches) {
  host::ReleaseTextCaches();  // the font's metrics as first measured here, not by another test
  std::unique_ptr<host::CairoImage> image = host::CairoImage::Create(8, 8);
  std::unique_ptr<host::CairoPainter> painter = host::CairoPainter::For(*image);
  const draw::Font font{42.0};
  const draw::TextExtents plain = painter->Measure("符の計算", font);
  const draw::FontMetrics metrics = painter->Metrics(font);
  EXPECT_GT(plain.advance, 4 * 40.0);
  EXPECT_GT(metrics.ascent, metrics.descent);
  painter->Save();
  painter->Scale(0.37, 0.37);
  EXPECT_DOUBLE_EQ(painter->Measure("符の計算", font).advance, plain.advance) << "unhinted metrics";
  painter->Restore();
  host::ReleaseTextCaches();
  EXPECT_DOUBLE_EQ(painter->Measure("符の計算", font).advance, plain.advance);
  EXPECT_DOUBLE_EQ(painter->Metrics(font).ascent, metrics.ascent);
}

// What a Pango layout gives for one line set as the painter sets it: the reference the
// painter's own line shaping must match, in measures and in pixels.
struct LayoutReference {
  PangoRectangle ink{}, logical{};
  int baseline = 0;
};

PangoLayout* ReferenceLayout(cairo_t* cr, const char* text, const draw::Font& font) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoContext* context = pango_layout_get_context(layout);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_language(context, pango_language_from_string("ja"));
  pango_layout_context_changed(layout);
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description,
                                    font.face == draw::Typeface::Serif ? "Noto Serif CJK JP" : "Noto Sans CJK JP");
  pango_font_description_set_weight(description, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(description, font.size * PANGO_SCALE);
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
  pango_layout_set_text(layout, text, -1);
  return layout;
}

// The painter shapes a line itself rather than through a layout (which would also work
// out every new font's line metrics). Texts of one script and of several (each script a
// run of its own), Latin, digits, wide spaces at either end, and texts it leaves to a
// layout, at the design scale and at scales a window draws at: every measure and every
// pixel is the layout's.
TEST(CairoPainter, SetsALineAsAPangoLayoutDoes) {
  const char* const texts[] = {"麻雀の点数計算トレーナー",
                               "Tallymora",
                               "2翻30符は1,000点",
                               "リーチ、Ron。",
                               "③　",
                               "　ツモ",
                               "（親）・ロン",
                               "5,200点　親：2,600点",
                               "a\tb",
                               "東\n南"};
  const draw::Font fonts[] = {draw::Font{42.0}, draw::Font{52.0, true}, draw::Font{64.0, true, draw::Typeface::Serif}};
  for (const double scale : {1.0, 0.5, 0.535}) {
    for (const draw::Font& font : fonts) {
      for (const char* text : texts) {
        SCOPED_TRACE(testing::Message() << text << " at " << scale << ", size " << font.size);
        std::unique_ptr<host::CairoImage> mine = host::CairoImage::Create(900, 120);
        std::unique_ptr<host::CairoImage> theirs = host::CairoImage::Create(900, 120);
        std::unique_ptr<host::CairoPainter> painter = host::CairoPainter::For(*mine);
        painter->Scale(scale, scale);
        const draw::TextExtents e = painter->Measure(text, font);
        painter->SetColor(draw::Color{0.1, 0.2, 0.3, 1.0});
        painter->FillText(text, font, 13.37, 80.25);

        cairo_t* cr = cairo_create(theirs->surface());
        cairo_scale(cr, scale, scale);
        PangoLayout* layout = ReferenceLayout(cr, text, font);
        PangoRectangle ink, logical;
        pango_layout_get_extents(layout, &ink, &logical);
        const double baseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
        EXPECT_DOUBLE_EQ(e.advance, logical.width / double(PANGO_SCALE));
        EXPECT_DOUBLE_EQ(e.inkLeft, ink.x / double(PANGO_SCALE));
        EXPECT_DOUBLE_EQ(e.inkRight, (ink.x + ink.width) / double(PANGO_SCALE));
        EXPECT_DOUBLE_EQ(e.inkTop, ink.y / double(PANGO_SCALE) - baseline);
        EXPECT_DOUBLE_EQ(e.inkBottom, (ink.y + ink.height) / double(PANGO_SCALE) - baseline);
        cairo_set_source_rgba(cr, 0.1, 0.2, 0.3, 1.0);
        cairo_move_to(cr, 13.37, 80.25);
        pango_cairo_show_layout_line(cr, pango_layout_get_line_readonly(layout, 0));
        g_object_unref(layout);
        cairo_destroy(cr);

        cairo_surface_flush(mine->surface());
        cairo_surface_flush(theirs->surface());
        const unsigned char* a = cairo_image_surface_get_data(mine->surface());
        const unsigned char* b = cairo_image_surface_get_data(theirs->surface());
        const int bytes = cairo_image_surface_get_stride(mine->surface()) * mine->height();
        EXPECT_TRUE(std::equal(a, a + bytes, b)) << "the pixels differ";
        EXPECT_TRUE(std::any_of(a, a + bytes, [](unsigned char c) { return c != 0; })) << "nothing drawn";
      }
    }
  }
  const draw::FontMetrics metrics = host::CairoPainter::For(*host::CairoImage::Create(8, 8))->Metrics(fonts[0]);
  std::unique_ptr<host::CairoImage> image = host::CairoImage::Create(8, 8);
  cairo_t* cr = cairo_create(image->surface());
  PangoLayout* layout = ReferenceLayout(cr, "あ", fonts[0]);
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  const int baseline = pango_layout_get_baseline(layout);
  EXPECT_DOUBLE_EQ(metrics.ascent, baseline / double(PANGO_SCALE));
  EXPECT_DOUBLE_EQ(metrics.descent, (logical.height - baseline) / double(PANGO_SCALE));
  g_object_unref(layout);
  cairo_destroy(cr);
}

}  // namespace
