// Rule settings that change how a hand is scored.
#pragma once

namespace mahjong {

/// The rule set; the defaults are the common modern ones.
struct Rules {
  /// Tanyao counts in an open hand (kuitan).
  bool openTanyao = true;
  /// Round 4 han 30 fu and 3 han 60 fu up to mangan (kiriage mangan).
  bool kiriage = false;
  /// 13 han and more count as yakuman; otherwise they stop at sanbaiman.
  bool kazoeYakuman = true;
  /// The 13-sided thirteen orphans, the single-wait four concealed
  /// triplets, the nine-sided nine gates and the big four winds count twice.
  bool doubleYakuman = false;
  /// Fu for a pair of the wind that is both seat and round wind: 2 or 4.
  int doubleWindPairFu = 4;
};

}  // namespace mahjong
