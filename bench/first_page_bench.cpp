// Opening a lesson's paragraph from its menu for the first time in the process, in a
// 1080 × 1920 window without a GPU: the frames from the tap on the paragraph until the
// lesson's page is shown, each brought up to date through the frame's layers (the first
// page's picture drawn in one of them) and composited into the kept frame. The time is the
// worst of those frames. The title, the chapter menu and the paragraph menu are drawn
// first, as the window draws them, so the fonts they use are loaded; the figure means
// something only as the first benchmark the process runs (--benchmark_filter picks one).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "draw/layers.h"
#include "draw/renderer.h"
#include "host/cairo_painter.h"
#include "host/layer_compositor.h"
#include "host/picture_worker.h"
#include "scene/app.h"

namespace {

void FirstParagraphOpening(benchmark::State& state) {
  for (auto _ : state) {
    scene::App app(engine::Screen{});
    app.Boot();
    engine::Scene& scene = app.scene();
    draw::Renderer renderer(app.assets());
    draw::FrameLayers layers(renderer);
    std::unique_ptr<host::CairoImage> output = host::CairoImage::Create(1080, 1920);
    std::unique_ptr<host::CairoPainter> host = host::CairoPainter::For(*output);
    host::LayerCompositor compositor;
    const draw::FrameTarget target{1080, 1920, 0.0, 0.0, 1.0};
    double worst = 0.0;
    auto frame = [&] {
      const auto start = std::chrono::steady_clock::now();
      layers.Update(*host, scene, target, {}, 0.0);
      compositor.Composite(output->surface(), layers);
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    auto tap = [&](const char* path, bool measured) {
      auto* trigger = scene.FindPath(path)->GetComponent<engine::PointerTrigger>();
      trigger->PointerDown();
      trigger->PointerUp(true);
      for (int i = 0; i < 60; ++i) {
        scene.Frame(1.0 / 60.0);
        const double seconds = frame();
        if (measured) worst = std::max(worst, seconds);
      }
    };
    frame();
    if (state.range(0) != 0) {
      // As the window does once its first frame is shown: the lessons' first pages drawn
      // ahead while idle.
      for (const engine::ImageAsset* picture : app.FirstLessonPictures()) {
        renderer.WantAhead(*host, scene, *scene.FindPath("LESSON_CONTENT/lessonImage"), *picture);
      }
      while (renderer.Prefetch(*host)) {
      }
    }
    tap("TITLE/LESSON_MODE", false);
    tap("SELECT_LESSON_CHAPTER/SELECT_CHAPTER1", false);
    tap("SELECT_CHAPTER1_PARAGRAPH/SELECT_PARAGRAPH1", true);
    state.SetIterationTime(worst);
  }
}
// 0: nothing drawn ahead; 1: the lessons' first pages drawn ahead, as the window does.
BENCHMARK(FirstParagraphOpening)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Opening another paragraph (chapter 2's first) for the first time, after the lessons'
// first pages were drawn ahead: what the fonts loaded by those pages leave to a page
// that was not drawn ahead. 0: its picture drawn in the frame that shows the page (as
// before); 1: drawn in the first frame of the menu's fade, which the tap set it for (the
// window's way when its picture worker is still at another picture); 2: drawn on the
// picture worker's thread during the fade, kept by the frame after it is done (as the
// window does now).
void FirstOtherParagraphOpening(benchmark::State& state) {
  for (auto _ : state) {
    scene::App app(engine::Screen{});
    app.Boot();
    engine::Scene& scene = app.scene();
    draw::Renderer renderer(app.assets());
    draw::FrameLayers layers(renderer);
    std::unique_ptr<host::CairoImage> output = host::CairoImage::Create(1080, 1920);
    std::unique_ptr<host::CairoPainter> host = host::CairoPainter::For(*output);
    host::LayerCompositor compositor;
    const draw::FrameTarget target{1080, 1920, 0.0, 0.0, 1.0};
    double worst = 0.0;
    const engine::GameObject& page = *scene.FindPath("LESSON_CONTENT/lessonImage");
    host::PictureWorker worker;
    auto tap = [&](const char* path, bool measured) {
      auto* trigger = scene.FindPath(path)->GetComponent<engine::PointerTrigger>();
      trigger->PointerDown();
      trigger->PointerUp(true);
      const engine::ImageAsset* opened = page.GetComponent<engine::Picture>()->asset;
      const bool ahead =
          measured && state.range(0) == 1 && opened != nullptr && renderer.WantAhead(*host, scene, page, *opened, true);
      int width = 0, height = 0;
      if (measured && state.range(0) == 2 && opened != nullptr &&
          renderer.PictureSize(*host, scene, page, *opened, width, height)) {
        if (const art::Picture* description = renderer.pictures().ToDraw(*opened, width, height)) {
          worker.Start(*opened, *description, width, height);
        }
      }
      for (int i = 0; i < 60; ++i) {
        scene.Frame(1.0 / 60.0);
        const auto start = std::chrono::steady_clock::now();
        if (ahead && i == 0) renderer.Prefetch(*host);
        if (worker.busy()) {
          const bool needed = scene.FindPath("LESSON_CONTENT")->activeSelf();
          if (auto drawn = worker.Take(needed)) {
            renderer.pictures().Keep(*drawn->asset, drawn->revision, drawn->width, drawn->height,
                                     std::move(drawn->image), drawn->error);
          }
        }
        layers.Update(*host, scene, target, {}, 0.0);
        compositor.Composite(output->surface(), layers);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (measured) worst = std::max(worst, seconds);
      }
    };
    layers.Update(*host, scene, target, {}, 0.0);
    compositor.Composite(output->surface(), layers);
    for (const engine::ImageAsset* picture : app.FirstLessonPictures()) {
      renderer.WantAhead(*host, scene, page, *picture);
    }
    while (renderer.Prefetch(*host)) {
    }
    tap("TITLE/LESSON_MODE", false);
    tap("SELECT_LESSON_CHAPTER/SELECT_CHAPTER2", false);
    tap("SELECT_CHAPTER2_PARAGRAPH/SELECT_PARAGRAPH1", true);
    state.SetIterationTime(worst);
  }
}
BENCHMARK(FirstOtherParagraphOpening)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Opening the chapter menu from the title for the first time in the process: the worst
// frame from the tap until the menu is shown. 0: as the title leaves it; 1: the menu's
// objects drawn once before into a one-pixel image (their texts set, so the fonts and
// measures they use are loaded), as a host could in an idle frame.
void FirstMenuOpening(benchmark::State& state) {
  for (auto _ : state) {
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
    compositor.Composite(output->surface(), layers);
    if (state.range(0) != 0) {
      std::unique_ptr<host::CairoImage> pixel = host::CairoImage::Create(1, 1);
      std::unique_ptr<host::CairoPainter> warm = host::CairoPainter::For(*pixel);
      for (const auto& child : scene.FindPath("SELECT_LESSON_CHAPTER")->children()) {
        renderer.DrawRoot(*warm, scene, *child);
      }
    }
    auto* trigger = scene.FindPath("TITLE/LESSON_MODE")->GetComponent<engine::PointerTrigger>();
    trigger->PointerDown();
    trigger->PointerUp(true);
    double worst = 0.0;
    for (int i = 0; i < 60; ++i) {
      scene.Frame(1.0 / 60.0);
      const auto start = std::chrono::steady_clock::now();
      layers.Update(*host, scene, target, {}, 0.0);
      compositor.Composite(output->surface(), layers);
      worst = std::max(worst, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetIterationTime(worst);
  }
}
// The quiz: the worst frame from a tap on an answer until its mark has gone, three
// answers, the quiz's pictures drawn before. While a mark shows, every other button of
// the screen is drawn dimmed, each through a group of its own.
void QuizAnswer(benchmark::State& state) {
  for (auto _ : state) {
    scene::App app(engine::Screen{});
    app.Boot();
    engine::Scene& scene = app.scene();
    draw::Renderer renderer(app.assets());
    draw::FrameLayers layers(renderer);
    std::unique_ptr<host::CairoImage> output = host::CairoImage::Create(1080, 1920);
    std::unique_ptr<host::CairoPainter> host = host::CairoPainter::For(*output);
    host::LayerCompositor compositor;
    const draw::FrameTarget target{1080, 1920, 0.0, 0.0, 1.0};
    auto tap = [&](const char* path, int frames) {
      auto* trigger = scene.FindPath(path)->GetComponent<engine::PointerTrigger>();
      trigger->PointerDown();
      trigger->PointerUp(true);
      double worst = 0.0;
      for (int i = 0; i < frames; ++i) {
        scene.Frame(1.0 / 60.0);
        const auto start = std::chrono::steady_clock::now();
        layers.Update(*host, scene, target, {}, 0.0);
        compositor.Composite(output->surface(), layers);
        const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        worst = std::max(worst, t);
      }
      return worst;
    };
    layers.Update(*host, scene, target, {}, 0.0);
    tap("TITLE/QUIZ_MODE", 60);
    tap("SELECT_QUIZ_TYPE/FAN_FU_SCORE", 60);
    double worst = 0.0;
    for (const char* a : {"QUIZ_CONTENT/ANSWER1", "QUIZ_CONTENT/ANSWER2", "QUIZ_CONTENT/ANSWER3"}) {
      worst = std::max(worst, tap(a, 90));
    }
    state.SetIterationTime(worst);
  }
}
BENCHMARK(QuizAnswer)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK(FirstMenuOpening)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
