#include "host/renderer.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/png_file.h"
#include "host/shapes.h"
#include "host/text.h"
#include "scene/assets.h"

namespace host {

namespace {

// Rectangle in screen pixels with a top-left origin.
struct Box {
  double x, y, w, h;
};

Box ScreenBox(const engine::Scene& scene, const engine::Rect& r) {
  return Box{r.x, scene.screen().height - (r.y + r.height), r.width, r.height};
}

void SetColor(cairo_t* cr, const engine::Color& c, double alphaScale = 1.0) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alphaScale);
}

void DrawBackground(cairo_t* cr, const engine::Screen& screen) {
  // A dark table green, a little lighter at the top.
  cairo_pattern_t* p = cairo_pattern_create_linear(0.0, 0.0, 0.0, screen.height);
  cairo_pattern_add_color_stop_rgb(p, 0.0, 0.063, 0.235, 0.176);
  cairo_pattern_add_color_stop_rgb(p, 1.0, 0.035, 0.149, 0.110);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 0.0, 0.0, screen.width, screen.height);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// The corner radius that a layer shares with the plate it lies on: its own picture's,
// else the nearest parent picture's.
double LayerCornerRadius(const engine::GameObject& object) {
  for (const engine::GameObject* o = &object; o != nullptr; o = o->parent()) {
    if (const auto* p = o->GetComponent<engine::Picture>(); p != nullptr && p->cornerRadius > 0.0f) {
      return p->cornerRadius;
    }
  }
  return 0.0;
}

void DrawGradient(cairo_t* cr, const Box& box, double radius, const engine::GradientEffect& g) {
  if (box.w <= 0.0 || box.h <= 0.0) return;
  // A vertical blend from color1 (top) to color2 (bottom) as tall as the layer, starting
  // `offset` of the height down (its midpoint moves with the offset): at 0.0 it fills
  // the layer (black to red when pressed); at 0.7 the first colour covers the upper
  // part and the second rises to 30% along the bottom, a soft glow.
  const double offset = std::clamp(static_cast<double>(g.offset), 0.0, 1.0);
  const double y0 = box.y + offset * box.h;
  engine::Color c1 = g.color1, c2 = g.color2;
  // A transparent end takes the other end's hue, so the blend fades without greying.
  if (c1.a <= 0.0f) c1 = {c2.r, c2.g, c2.b, 0.0f};
  if (c2.a <= 0.0f) c2 = {c1.r, c1.g, c1.b, 0.0f};
  if (c1.a <= 0.0f && c2.a <= 0.0f) return;
  cairo_pattern_t* p = cairo_pattern_create_linear(0.0, y0, 0.0, y0 + box.h);
  cairo_pattern_add_color_stop_rgba(p, 0.0, c1.r, c1.g, c1.b, c1.a);
  cairo_pattern_add_color_stop_rgba(p, 1.0, c2.r, c2.g, c2.b, c2.a);
  cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
  RoundedRect(cr, box.x, box.y, box.w, box.h, radius);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void DrawLabel(cairo_t* cr, const Box& box, float unitScale, const engine::TextLabel& label) {
  if (!label.drawn || label.text.empty() || label.color.a <= 0.0f) return;
  const std::string text = NormalizeLineBreaks(label.text);
  const PangoAlignment align = label.align == engine::TextAlign::Left    ? PANGO_ALIGN_LEFT
                               : label.align == engine::TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                                         : PANGO_ALIGN_CENTER;
  const double minSize = kMinTextSize * unitScale;
  double size = std::max(label.fontSize, kMinTextSize) * unitScale;
  const double width = box.w > 0.0 ? box.w : -1.0;
  LayoutPtr layout = MakeTextLayout(cr, text, TextStyle{size, label.bold, align, width});
  double w = 0.0, h = 0.0;
  LayoutSize(layout.get(), w, h);
  // Text taller than its box shrinks, but never below the smallest size. One line fits
  // when its ink does: the font's line height has room above and below the glyphs.
  auto fits = [&]() {
    if (h <= box.h) return true;
    if (pango_layout_get_line_count(layout.get()) != 1) return false;
    PangoRectangle ink;
    pango_layout_get_extents(layout.get(), &ink, nullptr);
    return ink.height / static_cast<double>(PANGO_SCALE) <= box.h;
  };
  while (!fits() && size > minSize) {
    size = std::max(minSize, size * 0.92);
    layout = MakeTextLayout(cr, text, TextStyle{size, label.bold, align, width});
    LayoutSize(layout.get(), w, h);
  }
  const double y = label.verticalCenter ? box.y + (box.h - h) / 2.0 : box.y;
  SetColor(cr, label.color);
  ShowLayout(cr, layout.get(), box.x, y);
}

void PaintSurface(cairo_t* cr, cairo_surface_t* surface, const Box& box, const engine::Color& tint) {
  const int pw = cairo_image_surface_get_width(surface);
  const int ph = cairo_image_surface_get_height(surface);
  cairo_save(cr);
  cairo_translate(cr, box.x, box.y);
  cairo_scale(cr, box.w / pw, box.h / ph);
  const bool plain = tint.r >= 1.0f && tint.g >= 1.0f && tint.b >= 1.0f;
  if (plain) {
    cairo_set_source_surface(cr, surface, 0.0, 0.0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, tint.a);
  } else {
    // The tint multiplies the picture's colours, inside the picture's own shape.
    cairo_push_group(cr);
    cairo_set_source_surface(cr, surface, 0.0, 0.0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    cairo_set_source_rgb(cr, tint.r, tint.g, tint.b);
    cairo_mask_surface(cr, surface, 0.0, 0.0);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, tint.a);
  }
  cairo_restore(cr);
}

// Where a picture of natural size aw × ah sits in its box: as large as fits, centred.
Box FitBox(const Box& box, double aw, double ah) {
  if (aw <= 0.0 || ah <= 0.0) return box;
  const double scale = std::min(box.w / aw, box.h / ah);
  const double w = aw * scale, h = ah * scale;
  return Box{box.x + (box.w - w) / 2.0, box.y + (box.h - h) / 2.0, w, h};
}

}  // namespace

Renderer::Renderer(const scene::Assets& assets) : pictures_(assets) {}

void Renderer::Draw(cairo_t* cr, engine::Scene& scene) {
  cairo_save(cr);
  DrawBackground(cr, scene.screen());
  for (const auto& root : scene.roots()) DrawObject(cr, scene, *root);
  cairo_restore(cr);
}

void Renderer::DrawObject(cairo_t* cr, engine::Scene& scene, const engine::GameObject& object) {
  if (!object.activeSelf()) return;
  const auto* panel = object.GetComponent<engine::ScreenPanel>();
  const double opacity = panel == nullptr ? 1.0 : std::clamp(static_cast<double>(panel->opacity), 0.0, 1.0);
  if (opacity <= 0.0) return;
  const bool group = opacity < 1.0;
  if (group) cairo_push_group(cr);

  const engine::Placement placement = scene.PlacementOf(object);
  const Box box = ScreenBox(scene, placement.rect);
  for (const auto& component : object.components()) {
    if (component->destroyed()) continue;
    if (const auto* picture = dynamic_cast<const engine::Picture*>(component.get())) {
      DrawPicture(cr, scene, object, *picture);
    } else if (const auto* gradient = dynamic_cast<const engine::GradientEffect*>(component.get())) {
      DrawGradient(cr, box, LayerCornerRadius(object) * placement.unitScale, *gradient);
    } else if (const auto* label = dynamic_cast<const engine::TextLabel*>(component.get())) {
      DrawLabel(cr, box, placement.unitScale, *label);
    }
  }
  for (const auto& child : object.children()) DrawObject(cr, scene, *child);

  if (group) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, opacity);
  }
}

void Renderer::DrawPicture(cairo_t* cr, engine::Scene& scene, const engine::GameObject& object,
                           const engine::Picture& picture) {
  if (!picture.drawn || picture.tint.a <= 0.0f) return;
  const engine::Placement placement = scene.PlacementOf(object);
  const Box box = ScreenBox(scene, placement.rect);
  if (box.w <= 0.0 || box.h <= 0.0) return;
  if (picture.asset == nullptr) {
    RoundedRect(cr, box.x, box.y, box.w, box.h, picture.cornerRadius * placement.unitScale);
    SetColor(cr, picture.tint);
    cairo_fill(cr);
    return;
  }
  const Box fit = FitBox(box, picture.asset->width, picture.asset->height);
  // Rasterise at the output's pixel size, so the picture is sharp at any window size.
  double pw = fit.w, ph = fit.h;
  cairo_user_to_device_distance(cr, &pw, &ph);
  const int width = std::max(1, static_cast<int>(std::lround(std::fabs(pw))));
  const int height = std::max(1, static_cast<int>(std::lround(std::fabs(ph))));
  std::string error;
  cairo_surface_t* surface = pictures_.Get(*picture.asset, width, height, error);
  if (!error.empty()) scene.log().Error("picture " + error);
  if (surface == nullptr) {
    // An empty card keeps the screen's layout whole.
    RoundedRect(cr, fit.x, fit.y, fit.w, fit.h, 36.0 * fit.w / std::max(1, picture.asset->width));
    cairo_set_source_rgba(cr, 1.0, 0.984, 0.945, picture.tint.a);
    cairo_fill(cr);
    return;
  }
  PaintSurface(cr, surface, fit, picture.tint);
}

bool Renderer::WritePng(engine::Scene& scene, const std::string& file, std::string& error) {
  const engine::Screen& screen = scene.screen();
  SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, screen.width, screen.height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    error = "cannot render " + std::to_string(screen.width) + "x" + std::to_string(screen.height) + ": " +
            cairo_status_to_string(cairo_surface_status(surface.get()));
    return false;
  }
  cairo_t* cr = cairo_create(surface.get());
  Draw(cr, scene);
  cairo_destroy(cr);

  return WritePngFile(surface.get(), file, error);
}

void Renderer::DrawNotice(cairo_t* cr, const engine::Screen& screen, const std::string& text, double alpha) {
  if (alpha <= 0.0) return;
  const double unit = screen.width / 1080.0;
  LayoutPtr layout = MakeTextLayout(cr, text, TextStyle{40.0 * unit, false, PANGO_ALIGN_CENTER});
  double w = 0.0, h = 0.0;
  LayoutSize(layout.get(), w, h);
  const double padX = 44.0 * unit, padY = 26.0 * unit;
  const double bw = w + 2 * padX, bh = h + 2 * padY;
  const double x = (screen.width - bw) / 2.0;
  const double y = screen.height - bh - 320.0 * unit;
  cairo_save(cr);
  RoundedRect(cr, x, y, bw, bh, bh / 2.0);
  cairo_set_source_rgba(cr, 0.08, 0.08, 0.08, 0.88 * alpha);
  cairo_fill(cr);
  cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, alpha);
  ShowLayout(cr, layout.get(), x + padX, y + padY);
  cairo_restore(cr);
}

}  // namespace host
