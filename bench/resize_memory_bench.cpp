// The memory a window holds after being resized to many sizes: the lesson page drawn
// through the frame's layers at every size, as the window draws it, with and without
// letting go of the per-size caches (pictures, fonts, text measures) at each change of
// size. Not a timing: the counters are the resident memory after the run.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>
#include <cstdio>
#include <memory>

#include "draw/layers.h"
#include "draw/renderer.h"
#include "host/cairo_painter.h"
#include "scene/app.h"

namespace {

double ResidentMegabytes() {
  long pages = 0, resident = 0;
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (f == nullptr) return 0.0;
  if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
  std::fclose(f);
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void Click(engine::Scene& scene, const char* path) {
  auto* trigger = scene.FindPath(path)->GetComponent<engine::PointerTrigger>();
  trigger->PointerDown();
  trigger->PointerUp(true);
  for (int i = 0; i < 60; ++i) scene.Frame(1.0 / 60.0);
}

void ResizeMemory(benchmark::State& state) {
  const bool release = state.range(0) != 0;
  const int sizes = static_cast<int>(state.range(1));
  scene::App app(engine::Screen{});
  app.Boot();
  engine::Scene& scene = app.scene();
  Click(scene, "TITLE/LESSON_MODE");
  Click(scene, "SELECT_LESSON_CHAPTER/SELECT_CHAPTER1");
  Click(scene, "SELECT_CHAPTER1_PARAGRAPH/SELECT_PARAGRAPH1");
  draw::Renderer renderer(app.assets());
  draw::FrameLayers layers(renderer);
  std::unique_ptr<host::CairoImage> scratch = host::CairoImage::Create(1, 1);
  std::unique_ptr<host::CairoPainter> host = host::CairoPainter::For(*scratch);
  double start = 0.0, at300 = 0.0, at1000 = 0.0;
  for (auto _ : state) {
    for (int i = 0; i < sizes; ++i) {
      // Portrait windows, each of another size, their widths spread over 540 to 939
      // (the images stay of one order of size, so growth is what each size leaves).
      const int w = 540 + (i * 7919) % 400, h = w * 16 / 9 + i / 400;
      if (release) {
        renderer.ReleasePictures();
        host::ReleaseTextCaches();
      }
      layers.Update(*host, scene, draw::FrameTarget{w, h, 0.0, 0.0, w / 1080.0}, {}, 0.0);
      if (i == 9) start = ResidentMegabytes();
      if (i == 299) at300 = ResidentMegabytes();
      if (i == 999) at1000 = ResidentMegabytes();
    }
  }
  state.counters["MB_after_10"] = start;
  state.counters["MB_after_300"] = at300;
  state.counters["MB_after_1000"] = at1000;
  state.counters["MB_at_end"] = ResidentMegabytes();
  const struct mallinfo2 heap = mallinfo2();
  state.counters["heap_in_use_MB"] = static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
  state.counters["heap_free_MB"] = static_cast<double>(heap.fordblks) / (1024.0 * 1024.0);
  state.counters["picture_MB"] = static_cast<double>(renderer.pictures().bytes()) / (1024.0 * 1024.0);
}
BENCHMARK(ResizeMemory)
    ->ArgNames({"release", "sizes"})
    ->Args({0, 2000})
    ->Args({1, 2000})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
