#include "mahjong/score.h"

#include <string_view>
#include <tuple>

namespace mahjong {

namespace {

// The pinfu shape, also where a yakuman has cleared pinfu from the yaku:
// a pinfu tsumo stays at 20 fu either way.
bool PinfuShape(const Hand& hand, const Rules& rules, const Reading& reading) {
  const YakuContext context(hand, rules, reading);
  for (const YakuDef& def : YakuTable()) {
    if (def.id == YakuId::Pinfu) return def.test(context).times > 0;
  }
  return false;
}

void SetNotWinning(Score& s, NotWinning why) {
  s.why = why;
  s.reason = NotWinningText(why);
}

}  // namespace

std::string_view NotWinningKey(NotWinning why) {
  switch (why) {
    case NotWinning::None: return "";
    case NotWinning::Incomplete: return "incomplete";
    case NotWinning::NoYaku: return "no_yaku";
  }
  return "";
}

std::string_view NotWinningText(NotWinning why) {
  switch (why) {
    case NotWinning::None: return "";
    case NotWinning::Incomplete: return "和了形ではありません";
    case NotWinning::NoYaku: return "役がありません";
  }
  return "";
}

Score ScoreReading(const Hand& hand, const Rules& rules, const Reading& reading) {
  Score s;
  s.reading = reading;
  s.yaku = FindYaku(hand, rules, reading);
  if (s.yaku.empty()) {
    SetNotWinning(s, NotWinning::NoYaku);
    return s;
  }
  for (const Yaku& y : s.yaku) s.yakuman += y.yakuman;
  FuResult fu = CountFu(hand, rules, reading, PinfuShape(hand, rules, reading));
  s.fu_items = std::move(fu.items);
  s.fu_total = fu.total;
  s.fu = fu.rounded;

  if (s.yakuman > 0) {
    s.han = 13 * s.yakuman;
    s.limit = Limit::Yakuman;
    s.base_points = YakumanBasePoints(s.yakuman);
  } else {
    for (const Yaku& d : FindDora(hand)) s.yaku.push_back(d);
    for (const Yaku& y : s.yaku) s.han += y.han;
    s.limit = LimitFor(s.han, s.fu, rules);
    s.base_points = BasePoints(s.han, s.fu, rules);
    if (s.limit == Limit::KazoeYakuman) s.yakuman = 1;
  }
  s.payments = MakePayments(s.base_points, hand.dealer(), hand.tsumo, hand.honba);
  s.winning = true;
  return s;
}

Score Calculate(const Hand& hand, const Rules& rules) {
  Validate(hand);
  const std::vector<Reading> readings = FindReadings(hand);
  Score best;
  SetNotWinning(best, readings.empty() ? NotWinning::Incomplete : NotWinning::NoYaku);
  for (const Reading& reading : readings) {
    Score s = ScoreReading(hand, rules, reading);
    if (!s.winning) continue;
    // A real yakuman goes before a counted one that pays the same.
    const bool yakuman = s.limit == Limit::Yakuman;
    const bool best_yakuman = best.limit == Limit::Yakuman;
    if (!best.winning || std::tie(s.payments.total, yakuman, s.han, s.fu) >
                             std::tie(best.payments.total, best_yakuman, best.han, best.fu)) {
      best = std::move(s);
    }
  }
  return best;
}

}  // namespace mahjong
