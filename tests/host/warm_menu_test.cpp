#include <gtest/gtest.h>

#include <cairo.h>
#include <algorithm>
#include <memory>
#include <string>

#include "draw/layers.h"
#include "draw/renderer.h"
#include "host/cairo_painter.h"
#include "scene/app.h"

namespace {

// The window sets a menu's texts ahead, drawing its objects into a one-pixel image at the
// output's scale while idle. What that leaves behind (the fonts, the text measures) must
// not change the menu's pixels: its layer drawn afterwards is the layer drawn cold, at the
// design size and scaled into a letterboxed window.
TEST(WarmMenu, TextsSetAheadDrawTheSamePixels) {
  const struct {
    const char* panel;
    draw::FrameTarget target;
  } cases[] = {{"SELECT_LESSON_CHAPTER", {1080, 1920, 0.0, 0.0, 1.0}},
               {"SELECT_CHAPTER3_PARAGRAPH", {1080, 1920, 0.0, 0.0, 1.0}},
               {"SELECT_CHAPTER2_PARAGRAPH", {700, 960, 80.0, 0.0, 0.5}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panel);
    std::unique_ptr<host::CairoImage> images[2];
    for (const bool warm : {false, true}) {
      host::ReleaseTextCaches();
      scene::App app;
      app.Boot();
      engine::Scene& scene = app.scene();
      engine::GameObject& panel = *scene.FindPath(c.panel);
      draw::Renderer renderer(app.assets());
      if (warm) {
        std::unique_ptr<host::CairoImage> pixel = host::CairoImage::Create(1, 1);
        std::unique_ptr<host::CairoPainter> painter = host::CairoPainter::For(*pixel);
        painter->Translate(c.target.x, c.target.y);
        painter->Scale(c.target.scale, c.target.scale);
        for (const auto& child : panel.children()) renderer.DrawRoot(*painter, scene, *child);
      }
      for (const auto& root : scene.roots()) root->SetActive(root.get() == &panel);
      draw::FrameLayers layers(renderer);
      std::unique_ptr<host::CairoImage> scratch = host::CairoImage::Create(1, 1);
      std::unique_ptr<host::CairoPainter> host = host::CairoPainter::For(*scratch);
      layers.Update(*host, scene, c.target, {}, 0.0);
      images[warm] = host::CairoImage::Create(c.target.width, c.target.height);
      std::unique_ptr<host::CairoPainter> out = host::CairoPainter::For(*images[warm]);
      layers.Composite(*out);
    }
    cairo_surface_t* a = images[0]->surface();
    cairo_surface_t* b = images[1]->surface();
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const unsigned char* pa = cairo_image_surface_get_data(a);
    const unsigned char* pb = cairo_image_surface_get_data(b);
    const int bytes = cairo_image_surface_get_stride(a) * c.target.height;
    EXPECT_TRUE(std::equal(pa, pa + bytes, pb));
    EXPECT_FALSE(std::all_of(pa, pa + bytes, [](unsigned char v) { return v == 0; })) << "something drawn";
  }
}

}  // namespace
