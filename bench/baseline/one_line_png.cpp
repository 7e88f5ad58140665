// The least program that does what `tallymora --headless` does for a title screenshot:
// one line of Japanese set by Pango in Noto Sans CJK JP on a 1080 × 1920 image, written
// as a PNG with Cairo's own writer. Whole-process timings compare the app against it.
#include <cairo.h>
#include <pango/pangocairo.h>

int main(int argc, char** argv) {
  const char* file = argc > 1 ? argv[1] : "one_line.png";
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1080, 1920);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.04, 0.2, 0.15);
  cairo_paint(cr);
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("Noto Sans CJK JP 40px");
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, "麻雀の点数計算トレーナー", -1);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_move_to(cr, 100, 500);
  pango_cairo_show_layout(cr, layout);
  pango_font_description_free(font);
  g_object_unref(layout);
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(surface, file) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok ? 0 : 1;
}
