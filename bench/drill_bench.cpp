// The drill's next question: hands dealt (four when concepts are in review), scored,
// their mistakes applied and the four choices picked. Part of the one frame the next
// hand has to be ready in.
#include <benchmark/benchmark.h>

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

}  // namespace
