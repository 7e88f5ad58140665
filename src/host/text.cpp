#include "host/text.h"

#include "host/picture_renderer.h"

namespace host {

LayoutPtr NewLayout(cairo_t* cr) {
  // One font map for the process, created on first use and never released: fonts and
  // fontconfig patterns are cached in it.
  static PangoFontMap* const fontMap = pango_cairo_font_map_new();
  PangoContext* context = pango_font_map_create_context(fontMap);
  pango_cairo_update_context(cr, context);
  LayoutPtr layout(pango_layout_new(context));
  g_object_unref(context);  // the layout holds its own reference
  return layout;
}

LayoutPtr MakeTextLayout(cairo_t* cr, const std::string& text, const TextStyle& style) {
  LayoutPtr layout = NewLayout(cr);
  PangoContext* context = pango_layout_get_context(layout.get());
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_language(context, pango_language_from_string("ja"));
  pango_layout_context_changed(layout.get());

  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, kTextFont);
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), font);
  pango_font_description_free(font);

  if (style.width >= 0.0) {
    pango_layout_set_width(layout.get(), static_cast<int>(style.width * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  }
  pango_layout_set_alignment(layout.get(), style.align);
  pango_layout_set_line_spacing(layout.get(), static_cast<float>(style.lineSpacing));
  pango_layout_set_text(layout.get(), text.c_str(), static_cast<int>(text.size()));
  return layout;
}

void LayoutSize(PangoLayout* layout, double& width, double& height) {
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  width = logical.width / static_cast<double>(PANGO_SCALE);
  height = logical.height / static_cast<double>(PANGO_SCALE);
}

void ShowLayout(cairo_t* cr, PangoLayout* layout, double x, double y) {
  cairo_save(cr);
  cairo_move_to(cr, x, y);
  pango_cairo_update_layout(cr, layout);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
}

std::string NormalizeLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out.push_back('\n');
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

}  // namespace host

#if defined(__SANITIZE_ADDRESS__)
// fontconfig and Pango keep font patterns in process-wide caches that they never free,
// and SDL's D-Bus connection in the window keeps a buffer, so LeakSanitizer would fail
// every sanitised program that draws text when it exits.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libpangoft2-1.0.so\nleak:libdbus-1.so\n";
}
// Without this, every sanitised run ends with a table of the suppressions used on
// standard error, which would break the one-line messages the programs promise.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
