// Scoring a hand: readings → yaku → fu → points → payments.
#pragma once

#include <cstdint>
#include <string_view>

#include "mahjong/fu.h"
#include "mahjong/hand.h"
#include "mahjong/points.h"
#include "mahjong/reading.h"
#include "mahjong/rules.h"
#include "mahjong/yaku.h"

namespace mahjong {

/// Why a complete-looking hand does not win.
enum class NotWinning : std::uint8_t {
  None,        ///< it wins
  Incomplete,  ///< not four sets and a pair, seven pairs or thirteen orphans
  NoYaku,      ///< complete, but without a yaku
};

/// The stable ASCII id (`incomplete`, `no_yaku`; empty for None).
std::string_view NotWinningKey(NotWinning why);

/// The score of a hand: its best reading with yaku, fu and payments.
struct Score {
  /// The hand wins: it is complete and has at least one yaku.
  bool winning = false;
  /// Why it does not win; None when it wins.
  NotWinning why = NotWinning::None;
  /// The reading that was scored.
  Reading reading;
  /// Yaku in table order, then dora, ura-dora and red fives.
  YakuList yaku;
  /// Fu items of the reading; they add up to fu_total.
  FuItems fuItems;
  /// Fu before rounding.
  int fuTotal = 0;
  /// Fu rounded up to ten (25 for seven pairs, 0 for thirteen orphans, 30 for
  /// 喰い平和形).
  int fu = 0;
  /// 喰い平和形: an open hand of 20 fu (the base alone) scored as 30.
  bool openPinfu = false;
  /// Han in all; 13 per yakuman for a yakuman hand.
  int han = 0;
  /// The limit reached, if any.
  Limit limit = Limit::None;
  /// How many times yakuman the hand pays (a counted yakuman is 1); 0 below.
  int yakuman = 0;
  /// Base points before the dealer's and non-dealer's multipliers.
  int basePoints = 0;
  /// Who pays what, honba included.
  Payments payments;
};

/// Scores one reading of a valid hand.
Score ScoreReading(const Hand& hand, const Rules& rules, const Reading& reading);

/// Validates the hand (throws HandError) and scores its best reading:
/// the most points, then a yakuman over a counted yakuman, then the most
/// han, then the most fu, then the larger fu sum before rounding. A hand that is not complete or has no yaku comes
/// back with winning false and a reason.
Score Calculate(const Hand& hand, const Rules& rules = {});

}  // namespace mahjong
