// The kept progress at the size of a long-used app: 100,000 answers (the drill's own,
// progress_answers.h) loaded from the desktop's log (the store made on it, as the app
// starts, and the heap it then holds: store_MB), imported from their export into an empty
// store, the statistics over them (the statistics screen opening), and one answer
// appended (one write and fdatasync).
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/progress_file.h"
#include "progress/progress.h"
#include "progress_answers.h"

namespace {

namespace fs = std::filesystem;

constexpr int kAnswers = 100000;
constexpr std::int64_t kJan2 = 1798848000;

// The learner's answers, made once for the run.
const std::vector<progress::Answer>& Learners() {
  static const std::vector<progress::Answer> answers = bench_data::LearnersAnswers(kAnswers, kJan2);
  return answers;
}

const progress::Answer& Typical(int i) { return Learners()[static_cast<std::size_t>(i) % Learners().size()]; }

// The bytes the heap has handed out and not yet taken back.
double HeapMB() { return static_cast<double>(::mallinfo2().uordblks) / 1e6; }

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
  {
    // What the store holds once made: the answers, the settings, the backend.
    const double before = HeapMB();
    progress::Store store(std::make_unique<host::ProgressFile>(dir));
    state.counters["store_MB"] = HeapMB() - before;
  }
  for (auto _ : state) {
    progress::Store store(std::make_unique<host::ProgressFile>(dir));
    if (store.Answers().size() != kAnswers) state.SkipWithError("answers missing");
    benchmark::DoNotOptimize(store.Answers().size());
  }
  state.counters["log_MB"] = static_cast<double>(fs::file_size(dir + "/progress.log")) / 1e6;
}
BENCHMARK(BM_LoadHundredThousandAnswers)->Unit(benchmark::kMillisecond);

void BM_ImportHundredThousandAnswers(benchmark::State& state) {
  progress::Store from;
  for (int i = 0; i < kAnswers; ++i) from.Add(Typical(i));
  const std::string json = from.ExportJson();
  for (auto _ : state) {
    progress::Store store;
    if (store.ImportJson(json)) state.SkipWithError("import refused");
    benchmark::DoNotOptimize(store.Answers().size());
  }
  state.counters["export_MB"] = static_cast<double>(json.size()) / 1e6;
}
BENCHMARK(BM_ImportHundredThousandAnswers)->Unit(benchmark::kMillisecond);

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
