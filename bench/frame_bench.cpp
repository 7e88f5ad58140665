// One frame while a panel fades: the frame clock steps the tween, and the whole scene is
// drawn with the fading panel through a group at its opacity.
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <memory>

#include "draw/layers.h"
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

// The same fade through the frame's layers, as the window draws it: the background and
// the panel are cached images, and each frame only composites them on the CPU (the
// window without a GPU compositor; the web's canvas does the same).
void CompositedFadeFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  scene::App app(engine::Screen{});
  app.Boot();
  engine::Scene& scene = app.scene();
  draw::Renderer renderer(app.assets());
  draw::FrameLayers layers(renderer);
  auto* panel = scene.FindPanel("TITLE")->GetComponent<engine::ScreenPanel>();
  panel->opacity = 0.99f;
  scene.tweens().To(&panel->opacity, 0.0f, 1e9);
  std::unique_ptr<host::CairoImage> output = host::CairoImage::Create(width, height);
  std::unique_ptr<host::CairoPainter> host = host::CairoPainter::For(*output);
  const draw::FrameTarget target{width, height, 0.0, 0.0, width / 1080.0};
  for (auto _ : state) {
    scene.Frame(1.0 / 60.0);
    layers.Update(*host, scene, target, {}, 0.0);
    layers.Composite(*host);
    cairo_surface_flush(output->surface());
  }
  state.counters["redraws"] = static_cast<double>(layers.redraws());
}
BENCHMARK(CompositedFadeFrame)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

// What the window with a GPU compositor spends on the CPU for a fade frame: the tween and
// the layers brought up to date (nothing to draw again); the textures are composited by
// the GPU.
void LayersFadeFrameUpdate(benchmark::State& state) {
  scene::App app(engine::Screen{});
  app.Boot();
  engine::Scene& scene = app.scene();
  draw::Renderer renderer(app.assets());
  draw::FrameLayers layers(renderer);
  auto* panel = scene.FindPanel("TITLE")->GetComponent<engine::ScreenPanel>();
  panel->opacity = 0.99f;
  scene.tweens().To(&panel->opacity, 0.0f, 1e9);
  std::unique_ptr<host::CairoImage> scratch = host::CairoImage::Create(1, 1);
  std::unique_ptr<host::CairoPainter> host = host::CairoPainter::For(*scratch);
  const draw::FrameTarget target{1080, 1920, 0.0, 0.0, 1.0};
  for (auto _ : state) {
    scene.Frame(1.0 / 60.0);
    layers.Update(*host, scene, target, {}, 0.0);
    benchmark::DoNotOptimize(layers.views().data());
  }
}
BENCHMARK(LayersFadeFrameUpdate)->Unit(benchmark::kMicrosecond);

// The least a software fade can cost: two full-screen composites, an opaque background
// and a panel's image over it at an opacity.
void TwoFullScreenComposites(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  std::unique_ptr<host::CairoImage> background = host::CairoImage::Create(width, height);
  std::unique_ptr<host::CairoImage> panel = host::CairoImage::Create(width, height);
  std::unique_ptr<host::CairoImage> output = host::CairoImage::Create(width, height);
  {
    std::unique_ptr<host::CairoPainter> p = host::CairoPainter::For(*background);
    p->SetColor({0.05, 0.2, 0.15, 1.0});
    p->Paint();
  }
  {
    std::unique_ptr<host::CairoPainter> p = host::CairoPainter::For(*panel);
    p->SetColor({1.0, 1.0, 1.0, 0.5});
    p->Rect(100, 100, width - 200, height - 200);
    p->Fill();
  }
  std::unique_ptr<host::CairoPainter> out = host::CairoPainter::For(*output);
  double alpha = 0.99;
  for (auto _ : state) {
    out->DrawImage(*background, 0, 0, width, height, 1.0);
    out->DrawImage(*panel, 0, 0, width, height, alpha);
    alpha = alpha > 0.02 ? alpha - 0.01 : 0.99;
    cairo_surface_flush(output->surface());
  }
}
BENCHMARK(TwoFullScreenComposites)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

}  // namespace
