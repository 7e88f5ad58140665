// Points: base points, limits, rounding and who pays what.
#pragma once

#include <string_view>

#include "mahjong/rules.h"

namespace mahjong {

enum class Limit {
  None,
  Mangan,        ///< 満貫
  Haneman,       ///< 跳満
  Baiman,        ///< 倍満
  Sanbaiman,     ///< 三倍満
  KazoeYakuman,  ///< 数え役満 (13 han and more)
  Yakuman,       ///< 役満 (one or more yakuman)
};

/// The stable ASCII id of a limit (`mangan`, `kazoe_yakuman`); empty for Limit::None.
std::string_view LimitKey(Limit limit);

/// The limit reached by han and fu of an ordinary hand (no yakuman).
Limit LimitFor(int han, int fu, const Rules& rules);

/// Base points of an ordinary hand: fu × 2^(han+2) up to the limits
/// (2,000 mangan, 3,000 haneman, 4,000 baiman, 6,000 sanbaiman, 8,000
/// counted yakuman or 6,000 without it). Han must be at least 1.
int BasePoints(int han, int fu, const Rules& rules);

/// Base points of a hand worth `times` yakuman: 8,000 each.
int YakumanBasePoints(int times);

/// x rounded up to the next multiple of 100 (x itself when it is one).
int RoundUp100(int x);

/// Who pays what for one win, honba included.
struct Payments {
  /// Won by tsumo; otherwise by ron.
  bool tsumo = false;
  /// The winner is the dealer.
  bool dealer = false;
  /// Ron: what the discarder pays; 0 for a tsumo.
  int ron = 0;
  /// Dealer's tsumo: what each of the three others pays.
  int all = 0;
  /// Non-dealer's tsumo: what the dealer pays.
  int fromDealer = 0;
  /// Non-dealer's tsumo: what each of the two other non-dealers pays.
  int fromNonDealer = 0;
  /// What the winner receives in all.
  int total = 0;
};

/// Ron payment: 6 × base for the dealer, 4 × base otherwise, rounded up,
/// plus 300 per honba.
int RonPayment(int base, bool dealer, int honba = 0);

/// Payments of a win from its base points: ron, or tsumo where the dealer
/// pays 2 × base and a non-dealer 1 × base (the winning dealer is paid 2 ×
/// base by everyone), each rounded up and 100 per honba from each payer.
Payments MakePayments(int base, bool dealer, bool tsumo, int honba = 0);

}  // namespace mahjong
