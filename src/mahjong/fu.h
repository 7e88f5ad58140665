// Fu: the items of a reading, each with its kind and block, and the rounding.
#pragma once

#include <cstdint>
#include <string_view>

#include "mahjong/fixed_vector.h"
#include "mahjong/hand.h"
#include "mahjong/reading.h"
#include "mahjong/rules.h"

namespace mahjong {

/// What earns a fu item.
enum class FuKind : std::uint8_t {
  Base,            ///< 副底, 20
  MenzenRon,       ///< a concealed hand won by ron, 10
  Tsumo,           ///< a win by tsumo (not pinfu), 2
  MinkouSimple,    ///< open triplet of simples, 2
  MinkouTerminal,  ///< open triplet of terminals or honours, 4
  AnkouSimple,     ///< concealed triplet of simples, 4
  AnkouTerminal,   ///< concealed triplet of terminals or honours, 8
  MinkanSimple,    ///< open quad of simples, 8
  MinkanTerminal,  ///< open quad of terminals or honours, 16
  AnkanSimple,     ///< closed quad of simples, 16
  AnkanTerminal,   ///< closed quad of terminals or honours, 32
  PairDragon,      ///< a pair of dragons, 2
  PairSeatWind,    ///< a pair of the seat wind, 2
  PairRoundWind,   ///< a pair of the round wind, 2
  PairDoubleWind,  ///< a pair of the wind that is seat and round wind, 2 or 4
  Kanchan,         ///< closed wait, 2
  Penchan,         ///< edge wait, 2
  Tanki,           ///< single wait on the pair, 2
  OpenPinfu,       ///< 喰い平和形: an open hand of 20 fu scored as 30; never in a count's items
                   ///< (FuResult::openPinfu says the rule applied); the calculator lists it
                   ///< last in its JSON items, as "open_pinfu"
  Chiitoitsu,      ///< seven pairs, 25 in all
};

/// Number of FuKind values.
inline constexpr int kFuKindCount = static_cast<int>(FuKind::Chiitoitsu) + 1;

/// Where an item stands in a count: base, win method, sets, pair, wait.
enum class FuGroup : std::uint8_t { Base, WinMethod, Set, Pair, Wait, OpenPinfu, SevenPairs };

/// The group of a kind.
FuGroup GroupOf(FuKind kind);
/// The stable ASCII id of a kind (`base`, `menzen_ron`, `ankou_terminal`, `kanchan`, ...).
std::string_view FuKey(FuKind kind);

/// One line of the fu count.
struct FuItem {
  /// What earns it.
  FuKind kind = FuKind::Base;
  /// Fu it adds.
  int fu = 0;
  /// Index in the reading's blocks of the set, pair or completed block it is for;
  /// -1 for the items of the whole hand (base, win method, seven pairs).
  int block = -1;

  /// The stable ASCII id.
  std::string_view key() const { return FuKey(kind); }
};

/// An item of a kind.
FuItem MakeFuItem(FuKind kind, int fu, int block = -1);

/// Most items a count has: base, win method, four sets, pair, wait.
inline constexpr std::size_t kMaxFuItems = 8;

/// Fu items of a count.
using FuItems = FixedVector<FuItem, kMaxFuItems>;

/// The fu count of one reading.
struct FuResult {
  /// The items, in the order they are counted; they add up to total.
  FuItems items;
  /// Sum of the items.
  int total = 0;
  /// The fu the hand is scored with: the total rounded up to ten, 30 for 喰い平和形;
  /// seven pairs stay at 25, thirteen orphans 0.
  int rounded = 0;
  /// 喰い平和形: an open hand whose items make only the 20 of the base, scored as 30.
  bool openPinfu = false;
};

/// Counts the fu of a reading. `pinfu` says whether the reading has the
/// pinfu shape (a pinfu tsumo takes no tsumo fu and stays at 20).
FuResult CountFu(const Hand& hand, const Rules& rules, const Reading& reading, bool pinfu);

}  // namespace mahjong
