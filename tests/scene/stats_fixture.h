#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "progress/progress.h"

namespace testing_support {

/// The Unix time of noon UTC on a day of January 2026 (day 1 to 31).
inline std::int64_t January2026(int day) { return 1767225600 + static_cast<std::int64_t>(day - 1) * 86400 + 43200; }

/// A learner's answers over January 2026, ending on the 31st: every kind drilled, a run of
/// twelve right answers, and the closed wait and the dealer's payment missed most.
inline std::vector<progress::Answer> SampleAnswers() {
  std::vector<progress::Answer> out;
  auto add = [&](int day, const char* kind, std::vector<std::string> concepts, bool right) {
    out.push_back(progress::Answer{January2026(day), kind, std::move(concepts), right, right, 9000, ""});
  };
  for (int i = 0; i < 12; ++i) add(3, "fu", {"menzen_ron", "pinfu"}, true);
  for (int i = 0; i < 4; ++i) add(10, "fu", {"kanchan"}, false);
  add(10, "fu", {"kanchan"}, true);
  for (int i = 0; i < 3; ++i) add(20, "points", {"dealer", "tsumo_split"}, i == 0);
  add(30, "han", {"yakuhai_seat_wind", "riichi"}, false);
  add(31, "table", {"dealer", "limit"}, false);
  add(31, "han", {"riichi"}, true);
  return out;
}

}  // namespace testing_support
