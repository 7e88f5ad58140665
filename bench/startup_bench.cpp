// Start-up to the first drawn title frame: the app's scene built and booted, then one
// frame drawn at the design size, 1080 × 1920.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include "content/records.h"
#include "draw/renderer.h"
#include "host/cairo_painter.h"
#include "scene/app.h"

namespace {

void StartupToTitleFrame(benchmark::State& state) {
  for (auto _ : state) {
    scene::App app(engine::Screen{});
    app.Boot();
    draw::Renderer renderer(app.assets());
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1080, 1920);
    cairo_t* cr = cairo_create(surface);
    {
      host::CairoPainter painter(cr);
      renderer.Draw(painter, app.scene());
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    cairo_surface_destroy(surface);
  }
}

// The same, once, as the very first thing the process does: fontconfig and Pango load
// their configuration and the font here, which later runs reuse.
BENCHMARK(StartupToTitleFrame)->Name("StartupToTitleFrame/cold")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StartupToTitleFrame)->Name("StartupToTitleFrame/warm")->Unit(benchmark::kMillisecond);

// The parts: building the scene, booting it, and drawing the frame.
void BuildScene(benchmark::State& state) {
  for (auto _ : state) {
    scene::App app(engine::Screen{});
    benchmark::DoNotOptimize(&app.scene());
  }
}
BENCHMARK(BuildScene)->Unit(benchmark::kMillisecond);

// The quiz catalogue's part of the boot: every quiz's hand scored to find its right
// choices.
void DeriveEveryQuizAnswer(benchmark::State& state) {
  for (auto _ : state) {
    for (const content::QuizRecord& quiz : content::QuizRecords()) {
      benchmark::DoNotOptimize(content::DeriveQuizAnswers(quiz.number));
    }
  }
}
BENCHMARK(DeriveEveryQuizAnswer)->Unit(benchmark::kMicrosecond);

void DrawTitleFrame(benchmark::State& state) {
  scene::App app(engine::Screen{});
  app.Boot();
  draw::Renderer renderer(app.assets());
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1080, 1920);
  for (auto _ : state) {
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
BENCHMARK(DrawTitleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
