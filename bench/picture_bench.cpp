// Rasterising the pictures of each family at their design size, as the renderer does the
// first time a picture is shown (the time is per picture, averaged over the family), and
// writing one as a PNG, as --export-pictures does.
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <string>
#include <vector>

#include "host/export.h"
#include "scene/assets.h"

namespace {

const scene::Assets& SharedAssets() {
  static const scene::Assets assets;
  return assets;
}

void RasteriseFamily(benchmark::State& state, const std::string& family) {
  const scene::Assets& assets = SharedAssets();
  const engine::ImageAssetList& list = assets.List(family);
  std::size_t next = 0;
  for (auto _ : state) {
    const engine::ImageAsset& asset = *list[next];
    next = (next + 1) % list.size();
    std::string error;
    std::unique_ptr<host::CairoImage> surface =
        host::RenderPicture(*assets.Description(asset), asset.width, asset.height, error);
    if (!surface) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(surface.get());
  }
  state.counters["pictures"] = static_cast<double>(list.size());
}
BENCHMARK_CAPTURE(RasteriseFamily, lesson, std::string("lesson"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RasteriseFamily, test, std::string("test"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RasteriseFamily, quiz, std::string("quiz"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RasteriseFamily, fu, std::string("fu"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RasteriseFamily, about, std::string("about"))->Unit(benchmark::kMillisecond);

void WriteLessonPng(benchmark::State& state) {
  const scene::Assets& assets = SharedAssets();
  const engine::ImageAsset& asset = *assets.List("lesson").front();
  std::string error;
  std::unique_ptr<host::CairoImage> surface =
      host::RenderPicture(*assets.Description(asset), asset.width, asset.height, error);
  if (!surface) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<unsigned char> png;
  for (auto _ : state) {
    png.clear();
    cairo_surface_write_to_png_stream(
        surface->surface(),
        [](void* closure, const unsigned char* data, unsigned int length) {
          auto* out = static_cast<std::vector<unsigned char>*>(closure);
          out->insert(out->end(), data, data + length);
          return CAIRO_STATUS_SUCCESS;
        },
        &png);
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["bytes"] = static_cast<double>(png.size());
}
BENCHMARK(WriteLessonPng)->Unit(benchmark::kMillisecond);

}  // namespace
