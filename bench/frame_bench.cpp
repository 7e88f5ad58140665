// One frame while a panel fades: the frame clock steps the tween, and the whole scene is
// drawn with the fading panel through a group at its opacity.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include "draw/renderer.h"
#include "host/cairo_painter.h"
#include "scene/app.h"

namespace {

// Draws at the output size given by the arguments (the screen is always 1080 × 1920).
void FadeFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  scene::App app(engine::Screen{});
  app.Boot();
  engine::Scene& scene = app.scene();
  draw::Renderer renderer(app.assets());
  engine::GameObject* title = scene.FindPanel("TITLE");
  auto* panel = title->GetComponent<engine::ScreenPanel>();
  panel->opacity = 0.99f;
  // A fade long enough to last the whole run: every frame draws through the group.
  scene.tweens().To(&panel->opacity, 0.0f, 1e9);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  for (auto _ : state) {
    scene.Frame(1.0 / 60.0);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, width / 1080.0, height / 1920.0);
    {
      host::CairoPainter painter(cr);
      renderer.Draw(painter, scene);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
  }
  cairo_surface_destroy(surface);
}
BENCHMARK(FadeFrame)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

// The same frame with nothing fading, for comparison.
void RestingFrame(benchmark::State& state) {
  scene::App app(engine::Screen{});
  app.Boot();
  draw::Renderer renderer(app.assets());
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1080, 1920);
  for (auto _ : state) {
    app.scene().Frame(1.0 / 60.0);
    cairo_t* cr = cairo_create(surface);
    {
      host::CairoPainter painter(cr);
      renderer.Draw(painter, app.scene());
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
  }
  cairo_surface_destroy(surface);
}
BENCHMARK(RestingFrame)->Unit(benchmark::kMillisecond);

}  // namespace
