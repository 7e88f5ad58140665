// Hands scored per second, over a mixed set and per kind of hand.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "mahjong/score.h"
#include "tools/score/request.h"
#include "tools/score/run_score.h"

// Every heap allocation of the process is counted, so a benchmark can report how many
// the scorer makes per hand (the common path should make none).
namespace {
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// GCC pairs free() with the replaced operator new and warns; the pair is the point here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

// Reports the allocations made between its construction and Finish() per item.
class AllocationCounter {
 public:
  AllocationCounter() : start_(g_allocations.load()) {}
  void Finish(benchmark::State& state, int64_t items) {
    const long made = g_allocations.load() - start_;
    state.counters["allocs_per_hand"] = items > 0 ? static_cast<double>(made) / static_cast<double>(items) : 0.0;
  }

 private:
  long start_;
};

struct Case {
  const char* name;
  const char* line;
};

const Case kCases[] = {
    {"simple", "234m567p23477s111z --win 7s --riichi --dora 6s"},
    {"pinfu", "123m456p23478s99s6s --seat S --tsumo --riichi --ura 3m"},
    {"open", "234m567p3488s5s --chi 678s --seat S"},
    {"chiitoitsu", "1133m5577p2288s66z --seat S --tsumo"},
    {"kokushi", "19m19p19s1234567z1m --double-yakuman"},
    {"chuuren_nine_sided", "1112345678999m5m --double-yakuman --tsumo"},
    {"many_readings", "111122223333m44p --riichi"},
    {"ryanpeikou", "223344m556677p88s --seat S --riichi"},
    {"kans", "55m --kan 2222m --kan 3333p --ankan 4444s --kan 6666s"},
};

tools::ScoreRequest RequestOf(const char* line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return tools::ParseScoreArguments(words);
}

void BM_ScoreMixedHands(benchmark::State& state) {
  std::vector<tools::ScoreRequest> requests;
  for (const Case& c : kCases) requests.push_back(RequestOf(c.line));
  AllocationCounter allocations;
  for (auto _ : state) {
    for (const tools::ScoreRequest& r : requests) {
      mahjong::Score s = mahjong::Calculate(r.hand, r.rules);
      benchmark::DoNotOptimize(s);
    }
  }
  const auto items = static_cast<int64_t>(state.iterations() * requests.size());
  allocations.Finish(state, items);
  state.SetItemsProcessed(items);
}
BENCHMARK(BM_ScoreMixedHands);

void BM_ScoreHand(benchmark::State& state) {
  const Case& c = kCases[state.range(0)];
  const tools::ScoreRequest r = RequestOf(c.line);
  AllocationCounter allocations;
  for (auto _ : state) {
    mahjong::Score s = mahjong::Calculate(r.hand, r.rules);
    benchmark::DoNotOptimize(s);
  }
  allocations.Finish(state, state.iterations());
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(c.name);
}
BENCHMARK(BM_ScoreHand)->DenseRange(0, static_cast<int>(std::size(kCases)) - 1);

void BM_CalculatorJson(benchmark::State& state) {
  std::istringstream line(kCases[0].line);
  std::vector<std::string> words;
  for (std::string w; line >> w;) words.push_back(w);
  words.push_back("--json");
  std::istringstream in;
  for (auto _ : state) {
    std::ostringstream out, err;
    const int status = tools::RunScore(words, in, out, err);
    benchmark::DoNotOptimize(status);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CalculatorJson);

// The batch mode's input: the nine bench hands and one without a yaku, in turn,
// handed out in blocks of many lines as a file or a busy pipe would.
const char* const kBatchLines[] = {
    "234m567p23477s111z --win 7s --riichi --dora 6s\n",
    "123m456p23478s99s6s --seat S --tsumo --riichi --ura 3m\n",
    "234m567p3488s5s --chi 678s --seat S\n",
    "1133m5577p2288s66z --seat S --tsumo\n",
    "19m19p19s1234567z1m --double-yakuman\n",
    "1112345678999m5m --double-yakuman --tsumo\n",
    "111122223333m44p --riichi\n",
    "223344m556677p88s --seat S --riichi\n",
    "55m --kan 2222m --kan 3333p --ankan 4444s --kan 6666s\n",
    "123m456p789s234s55p --seat S\n",
};

class BatchInput : public std::streambuf {
 public:
  explicit BatchInput(long lines) : left_(lines) {}

 protected:
  int_type underflow() override {
    block_.clear();
    while (left_ > 0 && block_.size() < 60000) {
      block_ += kBatchLines[next_++ % std::size(kBatchLines)];
      --left_;
    }
    if (block_.empty()) return traits_type::eof();
    setg(block_.data(), block_.data(), block_.data() + block_.size());
    return traits_type::to_int_type(block_[0]);
  }

 private:
  long left_;
  std::size_t next_ = 0;
  std::string block_;
};

// Takes the answers and keeps none of them.
class Discard : public std::streambuf {
 public:
  long bytes = 0;

 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override {
    bytes += n;
    return n;
  }
  int_type overflow(int_type c) override {
    ++bytes;
    return traits_type::not_eof(c);
  }
};

// tallymora-score --batch end to end in-process: reading the lines, parsing them,
// scoring and writing the JSON answers, beside BM_ScoreMixedHands's scoring alone.
void BM_BatchEndToEnd(benchmark::State& state) {
  const long lines = 100000;
  AllocationCounter allocations;
  for (auto _ : state) {
    BatchInput source(lines);
    std::istream in(&source);
    Discard sink;
    std::ostream out(&sink), err(&sink);
    const int status = tools::RunScore({"--batch"}, in, out, err);
    benchmark::DoNotOptimize(status);
  }
  allocations.Finish(state, state.iterations() * lines);
  state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_BatchEndToEnd)->Unit(benchmark::kMillisecond);

long PeakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Memory over a long batch: the peak resident size grows by what the run keeps, which
// must not depend on the number of lines (state.range(0)).
void BM_BatchMemory(benchmark::State& state) {
  const long lines = state.range(0);
  const long before = PeakRssKb();
  for (auto _ : state) {
    BatchInput source(lines);
    std::istream in(&source);
    Discard sink;
    std::ostream out(&sink), err(&sink);
    const int status = tools::RunScore({"--batch"}, in, out, err);
    benchmark::DoNotOptimize(status);
  }
  state.counters["peak_rss_growth_kb"] = static_cast<double>(PeakRssKb() - before);
  state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_BatchMemory)->Arg(100000)->Arg(1000000)->Arg(10000000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
