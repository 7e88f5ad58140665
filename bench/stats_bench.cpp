// Opening the statistics screen over 100,000 kept answers: the store's statistics, the
// card written from them and drawn at the screen's size, as the first frame after the
// tap on 成績 draws it. The whole must stay within 100 ms.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "host/export.h"
#include "progress/progress.h"
#include "scene/app.h"
#include "scene/stats_parts.h"
#include "scene/wiring.h"

namespace {

constexpr int kAnswers = 100'000;
constexpr std::int64_t kToday = 1767225600 + 30 * 86400;  // 2026-01-31, 00:00 UTC

// A learner's answers over the 90 days to 2026-01-31, of every kind, each testing one to
// four concepts, about three in four right.
void Fill(progress::Store& store) {
  static constexpr std::array<const char*, 12> kConcepts = {
      "menzen_ron", "tsumo", "kanchan",           "penchan", "tanki",       "pair_dragon",
      "riichi",     "pinfu", "yakuhai_seat_wind", "dealer",  "tsumo_split", "rounding"};
  static constexpr std::array<const char*, 4> kKinds = {"fu", "han", "points", "table"};
  std::uint64_t x = 88172645463325252ULL;
  auto next = [&x] {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    return x;
  };
  for (int i = 0; i < kAnswers; ++i) {
    progress::Answer a;
    a.time = kToday - static_cast<std::int64_t>(next() % (90 * 86400));
    a.kind = kKinds[next() % kKinds.size()];
    for (int c = 0, n = 1 + static_cast<int>(next() % 4); c < n; ++c) a.concepts.push_back(kConcepts[next() % 12]);
    a.right = next() % 4 != 0;
    a.firstTry = a.right;
    a.millis = 4000 + static_cast<std::int32_t>(next() % 20000);
    store.Add(a);
  }
}

progress::Store& SharedStore() {
  static const std::unique_ptr<progress::Store> store = [] {
    auto s = std::make_unique<progress::Store>();
    Fill(*s);
    return s;
  }();
  return *store;
}

void ComputeStats(benchmark::State& state) {
  const progress::Store& store = SharedStore();
  for (auto _ : state) benchmark::DoNotOptimize(store.ComputeStats("2026-01-31"));
  state.counters["answers"] = static_cast<double>(store.Answers().size());
}
BENCHMARK(ComputeStats)->Unit(benchmark::kMillisecond);

// The tap's whole work: the statistics, the card as a picture, and the card drawn at
// 1080 px wide (its design size on a 1080 × 1920 screen).
void OpenStatsScreen(benchmark::State& state) {
  scene::App app({}, {}, &SharedStore());
  app.Boot();
  scene::StatsDisplayer& displayer = *app.wiring().stats.statsDisplayer;
  for (auto _ : state) {
    displayer.Display();
    const engine::ImageAsset& asset = *displayer.statsImage->asset;
    std::string error;
    std::unique_ptr<host::CairoImage> card =
        host::RenderPicture(*app.assets().Description(asset), asset.width, asset.height, error);
    if (!card) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(card.get());
  }
}
BENCHMARK(OpenStatsScreen)->Unit(benchmark::kMillisecond);

}  // namespace
