// Fu: the items of a reading with their reasons, and the rounding.
#pragma once

#include <string>
#include <vector>

#include "mahjong/hand.h"
#include "mahjong/reading.h"
#include "mahjong/rules.h"

namespace mahjong {

/// One line of the fu count.
struct FuItem {
  /// Fu it adds.
  int fu = 0;
  /// Japanese reason (`副底`, `嵌張待ち`, `暗刻（么九牌）`, ...).
  std::string reason;
};

/// The fu count of one reading.
struct FuResult {
  /// The items, in the order they are counted; they add up to total.
  std::vector<FuItem> items;
  /// Sum of the items.
  int total = 0;
  /// Total rounded up to ten; seven pairs stay at 25, thirteen orphans 0.
  int rounded = 0;
};

/// Counts the fu of a reading. `pinfu` says whether the reading has the
/// pinfu yaku (a pinfu tsumo takes no tsumo fu and stays at 20).
FuResult CountFu(const Hand& hand, const Rules& rules, const Reading& reading, bool pinfu);

}  // namespace mahjong
