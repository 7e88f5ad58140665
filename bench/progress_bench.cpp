// The kept progress at the size of a long-used app: 100,000 answers loaded from the
// desktop's log (the store made on it, as the app starts), the statistics over them (the
// statistics screen opening), and one answer appended (one write and fdatasync).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "host/progress_file.h"
#include "progress/progress.h"

namespace {

namespace fs = std::filesystem;

constexpr int kAnswers = 100000;
constexpr std::int64_t kJan2 = 1798848000;

progress::Answer Typical(int i) {
  static const char* kKinds[] = {"fu", "han", "points", "table"};
  static const char* kConcepts[] = {"menzen_ron",      "tsumo",  "kanchan", "penchan", "tanki",  "pair_dragon",
                                    "minkou_terminal", "riichi", "pinfu",   "dora",    "dealer", "rounding"};
  progress::Answer a;
  a.time = kJan2 - (kAnswers - i) * 60;  // one a minute, over about ten weeks
  a.kind = kKinds[i % 4];
  for (int k = 0; k < 3; ++k) a.concepts.emplace_back(kConcepts[(i * 7 + k * 5) % 12]);
  a.right = i % 5 != 0;
  a.firstTry = i % 7 != 0;
  a.millis = 3000 + i % 9000;
  if (a.kind != "table") a.hand = "234m567p33456s --win 3s --riichi --dora 5p --seat 2 --round 1";
  return a;
}

// A folder holding a log of kAnswers answers, made once for the run.
const std::string& FullLog() {
  static const std::string dir = [] {
    std::string pattern = (fs::temp_directory_path() / "tallymora-bench.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    progress::Store store(std::make_unique<host::ProgressFile>(pattern));
    progress::Store memory;
    for (int i = 0; i < kAnswers; ++i) memory.Add(Typical(i));
    // One import: the whole history in one append.
    if (store.ImportJson(memory.ExportJson())) std::abort();
    std::atexit([] { fs::remove_all(dir); });
    return pattern;
  }();
  return dir;
}

void BM_LoadHundredThousandAnswers(benchmark::State& state) {
  const std::string& dir = FullLog();
  for (auto _ : state) {
    progress::Store store(std::make_unique<host::ProgressFile>(dir));
    if (store.Answers().size() != kAnswers) state.SkipWithError("answers missing");
    benchmark::DoNotOptimize(store.Answers().size());
  }
  state.counters["log_MB"] = static_cast<double>(fs::file_size(dir + "/progress.log")) / 1e6;
}
BENCHMARK(BM_LoadHundredThousandAnswers)->Unit(benchmark::kMillisecond);

void BM_StatsOverHundredThousandAnswers(benchmark::State& state) {
  progress::Store store;
  for (int i = 0; i < kAnswers; ++i) store.Add(Typical(i));
  for (auto _ : state) benchmark::DoNotOptimize(store.ComputeStats("2027-01-02", 9 * 3600));
}
BENCHMARK(BM_StatsOverHundredThousandAnswers)->Unit(benchmark::kMillisecond);

void BM_AppendOneAnswer(benchmark::State& state) {
  std::string pattern = (fs::temp_directory_path() / "tallymora-bench-append.XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  {
    progress::Store store(std::make_unique<host::ProgressFile>(pattern));
    int i = 0;
    for (auto _ : state) {
      if (!store.Add(Typical(i++))) state.SkipWithError("append refused");
    }
  }
  fs::remove_all(pattern);
}
BENCHMARK(BM_AppendOneAnswer)->Unit(benchmark::kMicrosecond);

}  // namespace
