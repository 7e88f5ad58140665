// The drill's next question: hands dealt (four when concepts are in review), scored,
// their mistakes applied and the four choices picked. Part of the one frame the next
// hand has to be ready in.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "drill/drill.h"

namespace {

void NextQuestion(benchmark::State& state, drill::Kind kind, bool review) {
  drill::Scheduler scheduler;
  drill::Session session(kind, 0, 42, scheduler);
  for (auto _ : state) {
    state.PauseTiming();
    const drill::Question& q = session.Current();
    // Wrong first, so the concepts stay in review and every hand is chosen from four.
    if (review) session.Answer((q.correct + 1) % 4);
    session.Answer(q.correct);
    state.ResumeTiming();
    session.Next();
    benchmark::DoNotOptimize(session.Current().choices);
  }
}

BENCHMARK_CAPTURE(NextQuestion, fu, drill::Kind::Fu, false);
BENCHMARK_CAPTURE(NextQuestion, fu_review, drill::Kind::Fu, true);
BENCHMARK_CAPTURE(NextQuestion, han_review, drill::Kind::Han, true);
BENCHMARK_CAPTURE(NextQuestion, points, drill::Kind::Points, false);
BENCHMARK_CAPTURE(NextQuestion, points_review, drill::Kind::Points, true);
BENCHMARK_CAPTURE(NextQuestion, table_review, drill::Kind::Table, true);

// The scheduler rebuilt from 100,000 kept answers, as the drill does when it starts:
// their concepts as the four kinds ask them, one in seven wrong.
void ReplayAnswers(benchmark::State& state) {
  std::vector<std::pair<std::vector<std::string>, bool>> kept;
  drill::Scheduler live;
  for (drill::Kind kind : {drill::Kind::Fu, drill::Kind::Han, drill::Kind::Points, drill::Kind::Table}) {
    drill::Session session(kind, 0, 1, live);
    for (int n = 0; n < 25000; ++n) {
      kept.emplace_back(session.Current().concepts, n % 7 != 0);
      session.GiveUp();
      session.Next();
    }
  }
  for (auto _ : state) {
    drill::Scheduler scheduler;
    for (const auto& [concepts, firstTry] : kept) scheduler.Record(concepts, firstTry);
    benchmark::DoNotOptimize(scheduler);
  }
}
BENCHMARK(ReplayAnswers)->Unit(benchmark::kMillisecond);

}  // namespace
