#include "mahjong/score.h"

#include <string_view>
#include <tuple>

namespace mahjong {

namespace {

void SetNotWinning(Score& s, NotWinning why) { s.why = why; }

}  // namespace

std::string_view NotWinningKey(NotWinning why) {
  switch (why) {
    case NotWinning::None: return "";
    case NotWinning::Incomplete: return "incomplete";
    case NotWinning::NoYaku: return "no_yaku";
  }
  return "";
}

namespace {

// Scores one reading into `s`, with the facts its hand shares with every reading.
void Score1(const Hand& hand, const Rules& rules, const HandFacts& facts, const Reading& reading, Score& s) {
  s = Score{};
  s.reading = reading;
  const YakuContext context(hand, rules, facts, reading);
  s.yaku = FindYaku(context);
  if (s.yaku.empty()) {
    SetNotWinning(s, NotWinning::NoYaku);
    return;
  }
  for (const Yaku& y : s.yaku) s.yakuman += y.yakuman;
  const FuResult fu = CountFu(hand, rules, reading, PinfuShape(context));
  s.fuItems = fu.items;
  s.fuTotal = fu.total;
  s.fu = fu.rounded;
  s.openPinfu = fu.openPinfu;

  if (s.yakuman > 0) {
    s.han = 13 * s.yakuman;
    s.limit = Limit::Yakuman;
    s.basePoints = YakumanBasePoints(s.yakuman);
  } else {
    for (const Yaku& d : FindDora(hand, facts)) s.yaku.push_back(d);
    for (const Yaku& y : s.yaku) s.han += y.han;
    s.limit = LimitFor(s.han, s.fu, rules);
    s.basePoints = BasePoints(s.han, s.fu, rules);
    if (s.limit == Limit::KazoeYakuman) s.yakuman = 1;
  }
  s.payments = MakePayments(s.basePoints, hand.dealer(), hand.tsumo, hand.honba);
  s.winning = true;
}

// Whether a winning score goes before the best so far: the most points, then a
// real yakuman over a counted one that pays the same, then han, then fu, then the
// larger sum before rounding (of 111s and 777s that both round to 30 fu, the
// breakdown shown is the 8-fu terminal triplet's).
bool Better(const Score& s, const Score& best) {
  const bool yakuman = s.limit == Limit::Yakuman;
  const bool bestYakuman = best.limit == Limit::Yakuman;
  return std::tie(s.payments.total, yakuman, s.han, s.fu, s.fuTotal) >
         std::tie(best.payments.total, bestYakuman, best.han, best.fu, best.fuTotal);
}

}  // namespace

Score ScoreReading(const Hand& hand, const Rules& rules, const Reading& reading) {
  Score s;
  Score1(hand, rules, HandFacts(hand), reading, s);
  return s;
}

Score Calculate(const Hand& hand, const Rules& rules) {
  Validate(hand);
  const HandFacts facts(hand);
  // Two scores in turn: the best so far and the one being tried.
  Score scores[2];
  int best = -1;
  bool anyReading = false;
  ForEachReading(hand, [&](const Reading& reading) {
    anyReading = true;
    Score& s = scores[best == 0 ? 1 : 0];
    Score1(hand, rules, facts, reading, s);
    if (!s.winning) return;
    if (best < 0 || Better(s, scores[best])) best = &s == &scores[0] ? 0 : 1;
  });
  if (best >= 0) return scores[best];
  Score none;
  SetNotWinning(none, anyReading ? NotWinning::NoYaku : NotWinning::Incomplete);
  return none;
}

}  // namespace mahjong
