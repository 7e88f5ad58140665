// Frames while a panel fades and at rest: drawn whole, and composited from the frame's
// cached layers as the window does, beside the least a software fade can cost.
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <memory>

#include "draw/layers.h"
#include "draw/renderer.h"
#include "host/cairo_painter.h"
#include "host/layer_compositor.h"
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
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  float opacity = 0.99f;
  for (auto _ : state) {
    // Every frame draws through the group, at the opacity of a fade's steps.
    panel->opacity = opacity;
    opacity = opacity > 0.02f ? opacity - 0.01f : 0.99f;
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

// The same frame with nothing fading, drawn whole, for comparison.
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

// The same fade through the frame's layers, as the window without a GPU draws it: the
// background and the panel are cached images (drawn once for the whole run), and each
// frame composites on the CPU, into the window's pixels kept from the frame before, only
// what the fading panel draws. The panel's opacity steps as in a fade, from 0.99 down to
// 0.02 and again.
void CompositedFadeFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  scene::App app(engine::Screen{});
  app.Boot();
  engine::Scene& scene = app.scene();
  draw::Renderer renderer(app.assets());
  draw::FrameLayers layers(renderer);
  auto* panel = scene.FindPanel("TITLE")->GetComponent<engine::ScreenPanel>();
  std::unique_ptr<host::CairoImage> output = host::CairoImage::Create(width, height);
  std::unique_ptr<host::CairoPainter> host = host::CairoPainter::For(*output);
  host::LayerCompositor compositor;
  const draw::FrameTarget target{width, height, 0.0, 0.0, width / 1080.0};
  float opacity = 0.99f;
  std::size_t pixels = 0;
  for (auto _ : state) {
    panel->opacity = opacity;
    opacity = opacity > 0.02f ? opacity - 0.01f : 0.99f;
    scene.Frame(1.0 / 60.0);
    layers.Update(*host, scene, target, {}, 0.0);
    compositor.Composite(output->surface(), layers);
    for (const auto& r : compositor.written()) pixels += static_cast<std::size_t>(r.width) * r.height;
  }
  state.counters["redraws"] = static_cast<double>(layers.redraws());
  state.counters["written"] =
      static_cast<double>(pixels) / static_cast<double>(state.iterations()) / (static_cast<double>(width) * height);
}
BENCHMARK(CompositedFadeFrame)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

// The same fade composited whole every frame (FrameLayers::Composite, the background's
// column stretched by Cairo), as the window did before it kept its frame.
void WholeCompositedFadeFrame(benchmark::State& state) {
  scene::App app(engine::Screen{});
  app.Boot();
  engine::Scene& scene = app.scene();
  draw::Renderer renderer(app.assets());
  draw::FrameLayers layers(renderer);
  auto* panel = scene.FindPanel("TITLE")->GetComponent<engine::ScreenPanel>();
  std::unique_ptr<host::CairoImage> output = host::CairoImage::Create(1080, 1920);
  std::unique_ptr<host::CairoPainter> host = host::CairoPainter::For(*output);
  const draw::FrameTarget target{1080, 1920, 0.0, 0.0, 1.0};
  float opacity = 0.99f;
  for (auto _ : state) {
    panel->opacity = opacity;
    opacity = opacity > 0.02f ? opacity - 0.01f : 0.99f;
    scene.Frame(1.0 / 60.0);
    layers.Update(*host, scene, target, {}, 0.0);
    layers.Composite(*host);
    cairo_surface_flush(output->surface());
  }
}
BENCHMARK(WholeCompositedFadeFrame)->Unit(benchmark::kMillisecond);

// A frame with nothing changed, as the window draws it while a timed sequence runs with
// nothing moving on screen: the layers' signatures checked, nothing composited again.
void CompositedRestingFrame(benchmark::State& state) {
  scene::App app(engine::Screen{});
  app.Boot();
  engine::Scene& scene = app.scene();
  draw::Renderer renderer(app.assets());
  draw::FrameLayers layers(renderer);
  std::unique_ptr<host::CairoImage> output = host::CairoImage::Create(1080, 1920);
  std::unique_ptr<host::CairoPainter> host = host::CairoPainter::For(*output);
  host::LayerCompositor compositor;
  const draw::FrameTarget target{1080, 1920, 0.0, 0.0, 1.0};
  for (auto _ : state) {
    scene.Frame(1.0 / 60.0);
    layers.Update(*host, scene, target, {}, 0.0);
    compositor.Composite(output->surface(), layers);
  }
}
BENCHMARK(CompositedRestingFrame)->Unit(benchmark::kMillisecond);

// The whole frame composited from the layers, the background's rows written directly:
// what any frame that drew a layer again costs beyond the drawing.
void WholeFrameComposite(benchmark::State& state) {
  scene::App app(engine::Screen{});
  app.Boot();
  engine::Scene& scene = app.scene();
  draw::Renderer renderer(app.assets());
  draw::FrameLayers layers(renderer);
  std::unique_ptr<host::CairoImage> output = host::CairoImage::Create(1080, 1920);
  std::unique_ptr<host::CairoPainter> host = host::CairoPainter::For(*output);
  host::LayerCompositor compositor;
  const draw::FrameTarget target{1080, 1920, 0.0, 0.0, 1.0};
  layers.Update(*host, scene, target, {}, 0.0);
  for (auto _ : state) {
    compositor.Forget();
    compositor.Composite(output->surface(), layers);
  }
}
BENCHMARK(WholeFrameComposite)->Unit(benchmark::kMillisecond);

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
