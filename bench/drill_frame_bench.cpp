// The drill's next hand within one frame (16.7 ms): the round deals it (generate, score,
// the question and its choices), the scene describes its pictures, and the painter lays
// them out and draws them at their size on a 1080-pixel-wide phone, as the renderer does
// the frame the hand is shown (the hand) and the frame it is answered (the explanation).
// Each run times 1,000 hands one by one and reports the median and the worst.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "art/catalog.h"
#include "drill/drill.h"
#include "host/export.h"

namespace {

constexpr int kHands = 1000;

struct Timings {
  std::vector<double> next, hand, explanation;
};

double Millis(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void Report(benchmark::State& state, std::vector<double>& ms, const std::string& name) {
  std::sort(ms.begin(), ms.end());
  state.counters[name + "_median_ms"] = ms[ms.size() / 2];
  state.counters[name + "_p99_ms"] = ms[ms.size() * 99 / 100];
  state.counters[name + "_worst_ms"] = ms.back();
}

void NextHand(benchmark::State& state, drill::Kind kind) {
  // The app has drawn its title before any drill: the fonts are loaded and the painter
  // has measured its first texts.
  std::string warmError;
  const std::vector<art::Picture> cards = art::DrillPictures();
  for (const art::Picture& card : cards)
    benchmark::DoNotOptimize(host::RenderPicture(card, card.width, card.height, warmError));
  for (auto _ : state) {
    drill::Scheduler scheduler;
    drill::Session session(kind, 0, 20270102, scheduler);
    Timings t;
    std::string error;
    for (int i = 0; i < kHands; ++i) {
      session.GiveUp();
      const auto start = std::chrono::steady_clock::now();
      session.Next();
      const drill::Question& q = session.Current();
      const art::Picture hand = q.dealt ? art::HandPicture("drill/0", q.dealt->hand)
                                        : art::TableQuestionPicture("drill/0", q.han, q.fu, q.dealer, q.tsumo);
      const art::Picture explanation =
          q.dealt ? art::ExplanationPicture("drill/1", q.dealt->hand, q.dealt->score)
                  : art::TableExplanationPicture("drill/1", q.han, q.fu, q.dealer, q.tsumo, mahjong::Rules{});
      const auto dealt = std::chrono::steady_clock::now();
      auto handImage = host::RenderPicture(hand, hand.width, hand.height, error);
      const auto handDrawn = std::chrono::steady_clock::now();
      auto explanationImage = host::RenderPicture(explanation, explanation.width, explanation.height, error);
      const auto explained = std::chrono::steady_clock::now();
      if (!handImage || !explanationImage) {
        state.SkipWithError(error.c_str());
        return;
      }
      benchmark::DoNotOptimize(handImage.get());
      benchmark::DoNotOptimize(explanationImage.get());
      t.next.push_back(Millis(dealt - start));
      t.hand.push_back(Millis(handDrawn - start));
      t.explanation.push_back(Millis(explained - handDrawn));
    }
    // "deal": the round's next hand and both pictures described; "shown": that and the
    // hand drawn, the frame the hand appears; "explained": the explanation drawn on its own
    // frame once the hand is answered.
    Report(state, t.next, "deal");
    Report(state, t.hand, "shown");
    Report(state, t.explanation, "explained");
  }
  state.counters["hands"] = kHands;
}

BENCHMARK_CAPTURE(NextHand, fu, drill::Kind::Fu)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NextHand, points, drill::Kind::Points)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NextHand, table, drill::Kind::Table)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
