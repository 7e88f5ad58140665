#pragma once
// A long-used app's kept answers, as the drill makes them: its own questions of the four
// kinds (their concept ids and hand lines), in rounds of 20 of one kind, one answer every
// 90 seconds up to `until`, four in five right at the first try.

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "drill/drill.h"
#include "progress/progress.h"

namespace bench_data {

inline std::vector<progress::Answer> LearnersAnswers(int count, std::int64_t until) {
  static constexpr drill::Kind kKinds[] = {drill::Kind::Fu, drill::Kind::Han, drill::Kind::Points, drill::Kind::Table};
  drill::Scheduler scheduler;
  std::deque<drill::Session> sessions;
  for (std::uint64_t k = 0; k < 4; ++k) sessions.emplace_back(kKinds[k], 0, 1 + k, scheduler);
  std::vector<progress::Answer> out;
  out.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    drill::Session& session = sessions[static_cast<std::size_t>(i / 20 % 4)];
    const drill::Question& q = session.Current();
    progress::Answer a;
    a.time = until - static_cast<std::int64_t>(count - i) * 90;
    a.kind = std::string(drill::KindId(q.kind));
    a.concepts = q.concepts;
    a.hand = q.dealt ? q.dealt->batchLine : std::string();
    a.millis = 2500 + (i * 7919) % 12000;
    const bool firstTry = i % 5 != 0;
    if (!firstTry) session.Answer((q.correct + 1) % 4);
    a.right = session.Answer(q.correct).right;
    a.firstTry = firstTry;
    out.push_back(std::move(a));
    session.Next();
  }
  return out;
}

}  // namespace bench_data
