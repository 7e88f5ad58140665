#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "web/canvas_painter.h"
#include "web/js.h"

// The page's side of the Canvas painter, recorded: each call the painter makes into the
// browser becomes a line. Text measures like a font whose every character is half an em
// wide, with an ascent of 1.16 em and a descent of 0.288 em.
namespace {

std::vector<std::string> calls;

void Record(const char* format, double a = 0, double b = 0, double c = 0, double d = 0) {
  char line[160];
  std::snprintf(line, sizeof line, format, a, b, c, d);
  calls.push_back(line);
}

double fontSize = 0.0;

}  // namespace

extern "C" {
int tm_screen_target() { return 1; }
void tm_target_size(int, int* out) { out[0] = 200, out[1] = 100; }
void tm_save(int) { Record("save"); }
void tm_restore(int) { Record("restore"); }
void tm_reset(int, int clear) { Record("reset %g", clear); }
void tm_translate(int, double x, double y) { Record("translate %g %g", x, y); }
void tm_scale(int, double x, double y) { Record("scale %g %g", x, y); }
void tm_rotate(int, double a) { Record("rotate %g", a); }
void tm_begin_path(int) { Record("begin_path"); }
void tm_move_to(int, double x, double y) { Record("move_to %g %g", x, y); }
void tm_line_to(int, double x, double y) { Record("line_to %g %g", x, y); }
void tm_arc(int, double cx, double cy, double r, double, double) { Record("arc %g %g %g", cx, cy, r); }
void tm_close_path(int) { Record("close_path"); }
void tm_rect(int, double x, double y, double w, double h) { Record("rect %g %g %g %g", x, y, w, h); }
void tm_set_color(int, double r, double g, double b, double a) { Record("color %g %g %g %g", r, g, b, a); }
void tm_set_gradient(int, double x0, double y0, double x1, double y1, const double*, int) {
  Record("gradient %g %g %g %g", x0, y0, x1, y1);
}
void tm_set_line_width(int, double w) { Record("line_width %g", w); }
void tm_set_line_cap(int, int cap) { Record("line_cap %g", cap); }
void tm_set_dash(int, const double*, int n, double offset) { Record("dash %g %g", n, offset); }
void tm_fill(int) { Record("fill"); }
void tm_stroke(int) { Record("stroke"); }
void tm_clip(int) { Record("clip"); }
void tm_paint_quad(int, double x0, double y0, double x1, double y1, double, double, double, double) {
  Record("paint %g %g %g %g", x0, y0, x1, y1);
}
void tm_begin_group(int) { Record("begin_group"); }
void tm_end_group(int, double alpha) { Record("end_group %g", alpha); }
int tm_new_image(int, int) { return 7; }
void tm_free_image(int image) { Record("free_image %g", image); }
int tm_image_target(int) { return 2; }
void tm_draw_image(int, int, double, double, double, double, double alpha) { Record("draw_image %g", alpha); }
void tm_draw_image_tinted(int, int, double, double, double, double, double r, double, double, double a) {
  Record("draw_tinted %g %g", r, a);
}
void tm_set_font(int, double size, int bold, int face) {
  fontSize = size;
  Record("font %g %g %g", size, bold, face);
}
void tm_measure(int, const char*, std::size_t length, double* out) {
  Record("measure %g", static_cast<double>(length));
  const double em = fontSize;
  out[0] = 0.5 * em * static_cast<double>(length);
  out[1] = 0.01 * em, out[2] = -0.88 * em, out[3] = 0.49 * em * static_cast<double>(length), out[4] = 0.12 * em;
  out[5] = 1.16 * em, out[6] = 0.288 * em;
}
void tm_fill_text(int, const char*, std::size_t, double x, double y) { Record("fill_text %g %g", x, y); }
}

namespace {

// The calls made by `draw`, after the painter's own set-up.
template <typename F>
std::vector<std::string> CallsOf(web::CanvasPainter& painter, F draw) {
  calls.clear();
  draw(painter);
  return calls;
}

using Calls = std::vector<std::string>;

TEST(CanvasPainter, AGradientKeepsTheUserSpaceItWasSetIn) {
  web::CanvasPainter p(1);
  const Calls got = CallsOf(p, [](web::CanvasPainter& q) {
    q.SetLinearGradient(0, 0, 100, 0, {{0, {1, 1, 1, 1}}, {1, {0, 0, 0, 1}}});
    q.Fill();  // where it was set: nothing to send again
    q.Save();
    q.Translate(30, 0);
    q.Scale(2, 2);
    q.Fill();  // moved: the same device pixels get the same colours
    q.Restore();
    q.Stroke();  // back in the space it was set in, which the context restored with it
  });
  EXPECT_EQ(got, (Calls{"gradient 0 0 100 0", "fill", "save", "translate 30 0", "scale 2 2", "gradient -15 0 35 0",
                        "fill", "restore", "stroke"}));
}

TEST(CanvasPainter, TextIsMeasuredOnceAtTheReferenceSizeAndScaled) {
  web::SharedTextMeasures().Clear();
  web::CanvasPainter p(1);
  const draw::Font big{40.0, true, draw::Typeface::Sans};
  calls.clear();
  const draw::TextExtents e = p.Measure("abcd", big);
  EXPECT_DOUBLE_EQ(e.advance, 80.0);  // 4 × half an em at 40
  EXPECT_DOUBLE_EQ(e.inkTop, -0.88 * 40.0);
  const draw::FontMetrics m = p.Metrics(draw::Font{20.0, true, draw::Typeface::Sans});
  EXPECT_DOUBLE_EQ(m.ascent, 1.16 * 20.0);
  EXPECT_DOUBLE_EQ(m.descent, 0.288 * 20.0);
  // Another size of the same text and font is the same measure scaled: no new call.
  EXPECT_DOUBLE_EQ(p.Measure("abcd", draw::Font{10.0, true, draw::Typeface::Sans}).advance, 20.0);
  EXPECT_EQ(calls, (Calls{"font 1000 1 0", "measure 4", "measure 1"}));

  // Drawing sets the font at its own size, once while it stays.
  const Calls drawn = CallsOf(p, [&](web::CanvasPainter& q) {
    q.FillText("abcd", big, 1, 2);
    q.FillText("ef", big, 3, 4);
    q.Save();
    q.FillText("x", draw::Font{30.0, false, draw::Typeface::Serif}, 5, 6);
    q.Restore();
    q.FillText("y", big, 7, 8);  // the restored context has the big font again
  });
  EXPECT_EQ(drawn, (Calls{"font 40 1 0", "fill_text 1 2", "fill_text 3 4", "save", "font 30 0 1", "fill_text 5 6",
                          "restore", "fill_text 7 8"}));
}

TEST(CanvasPainter, AGroupClosesWhatItLeftSavedAndARestoreNeverReachesOutOfIt) {
  web::CanvasPainter p(1);
  const Calls got = CallsOf(p, [](web::CanvasPainter& q) {
    q.Save();
    q.BeginGroup();
    q.Restore();  // its Save is outside the group: ignored
    q.Save();
    q.Save();  // left open
    q.Restore();
    q.EndGroup(0.5);
    q.Restore();  // the outer Save
    q.Restore();  // nothing saved: ignored
  });
  EXPECT_EQ(got, (Calls{"save", "begin_group", "save", "save", "restore", "restore", "end_group 0.5", "restore"}));

  // An image's context outlives its painter: what a painter leaves open, it closes.
  calls.clear();
  {
    web::CanvasPainter image(2);
    image.Save();
    image.BeginGroup();
    image.Save();
  }
  EXPECT_EQ(calls, (Calls{"reset 0", "begin_path", "color 0 0 0 1", "line_width 2", "line_cap 0", "dash 0 0", "save",
                          "begin_group", "save", "restore", "end_group 0", "restore"}));
}

TEST(CanvasPainter, PathsImagesAndTintsAsCairoHasThem) {
  web::CanvasPainter p(1);
  const Calls got = CallsOf(p, [](web::CanvasPainter& q) {
    q.MoveTo(0, 0);
    q.NewSubPath();
    q.Arc(10, 20, 5, 0, 1);  // starts afresh, not joined to (0, 0)
    q.Arc(10, 20, 5, 1, 2);  // joined to the first arc, as in Cairo
    auto image = q.NewImage(4, 4);
    q.DrawImageTinted(*image, 0, 0, 4, 4, {1, 1, 1, 0.5});  // white: the image at the alpha
    q.DrawImageTinted(*image, 0, 0, 4, 4, {0.5, 1, 1, 1});
    q.DrawImage(*image, 0, 0, 4, 4, 0.0);  // invisible: not drawn
  });
  EXPECT_EQ(got, (Calls{"move_to 0 0", "move_to 15 20", "arc 10 20 5", "arc 10 20 5", "draw_image 0.5",
                        "draw_tinted 0.5 1", "free_image 7"}));
  double dx = 3, dy = 4;
  p.Scale(2, -3);
  p.UserToDeviceDistance(dx, dy);
  EXPECT_DOUBLE_EQ(dx, 6);
  EXPECT_DOUBLE_EQ(dy, 12);
}

}  // namespace
