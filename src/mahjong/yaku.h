// Yaku: one table row per yaku, and the builder that settles conflicts.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "mahjong/fixed_vector.h"
#include "mahjong/hand.h"
#include "mahjong/reading.h"
#include "mahjong/rules.h"

namespace mahjong {

/// Every yaku, in the order of the yaku table, then the dora counts.
enum class YakuId : std::uint8_t {
  Riichi,
  DoubleRiichi,
  Ippatsu,
  MenzenTsumo,
  Pinfu,
  Tanyao,
  Iipeikou,
  Haitei,
  Houtei,
  Rinshan,
  Chankan,
  YakuhaiSeatWind,
  YakuhaiRoundWind,
  YakuhaiHaku,
  YakuhaiHatsu,
  YakuhaiChun,
  Chiitoitsu,
  Chanta,
  Ittsu,
  SanshokuDoujun,
  SanshokuDoukou,
  Sankantsu,
  Toitoi,
  Sanankou,
  Shousangen,
  Honroutou,
  Ryanpeikou,
  Junchan,
  Honitsu,
  Chinitsu,
  // Yakuman.
  Kokushi,
  Suuankou,
  Daisangen,
  Shousuushii,
  Daisuushii,
  Tsuuiisou,
  Chinroutou,
  Ryuuiisou,
  Chuuren,
  Suukantsu,
  Tenhou,
  Chiihou,
  // Counted apart from the yaku, each with its count as han.
  Dora,
  Uradora,
  Akadora,
};

/// Number of YakuId values.
inline constexpr int kYakuIdCount = static_cast<int>(YakuId::Akadora) + 1;

/// The stable ASCII id of a yaku (`riichi`, `sanshoku_doujun`, `kokushi`, `dora`, ...).
std::string_view YakuKey(YakuId id);

/// A yaku, dora count or yakuman found in a reading.
struct Yaku {
  /// Which yaku.
  YakuId id = YakuId::Riichi;
  /// The special form of a yakuman (13-sided wait, single wait, nine-sided wait).
  bool variant = false;
  /// For the seat-wind and round-wind yaku: which wind.
  Wind wind = Wind::East;
  /// Han it adds; 13 per yakuman (26 for a double yakuman).
  int han = 0;
  /// How many times yakuman it counts; 0 for ordinary yaku and dora.
  int yakuman = 0;

  /// The stable ASCII id.
  std::string_view key() const { return YakuKey(id); }
};

/// The stable ASCII id of a yaku's special form (`thirteen_wait` of kokushi,
/// `single_wait` of suuankou, `nine_wait` of chuuren); empty for the others.
std::string_view YakuVariantKey(YakuId id);

/// Facts about the whole hand that every reading shares; worked out once per hand.
struct HandFacts {
  explicit HandFacts(const Hand& hand);

  /// No open meld.
  bool closed = true;
  /// Tiles of each kind in the whole hand, melds included.
  std::array<int, kKinds> counts{};
  /// Bit k set when the hand holds a tile of kind k.
  std::uint64_t kinds = 0;
  /// Red fives in the hand.
  int red = 0;
};

/// Facts about one reading that the yaku predicates read.
struct YakuContext {
  YakuContext(const Hand& hand, const Rules& rules, const HandFacts& facts, const Reading& reading);

  /// The hand and its situation.
  const Hand& hand;
  /// The rules it is scored by.
  const Rules& rules;
  /// What every reading of the hand shares.
  const HandFacts& facts;
  /// The reading whose yaku are looked for.
  const Reading& reading;
  /// No open meld.
  bool closed = true;
  /// Sequences of a standard reading, melds included.
  int sequences = 0;
  /// Triplets and quads.
  int triplets = 0;
  /// Quads, open or closed.
  int quads = 0;
  /// Triplets and quads neither called nor completed by the winning discard.
  int concealedTriplets = 0;
  /// Kind of the pair of a standard reading, or -1.
  int pair = -1;
  /// Bit k set for a triplet or quad of kind k.
  std::uint64_t tripletKinds = 0;
  /// Sequences of a standard reading counted by their lowest kind.
  std::array<std::uint8_t, 27> sequenceCounts{};
};

/// What a predicate found: how many times it counts (0: absent), and
/// whether the hand has the yaku's special form (13-sided wait, ...).
struct YakuHit {
  /// 0 when the hand lacks the yaku; 2 for a double yakuman.
  int times = 0;
  /// The special form (13-sided wait, single wait, nine-sided wait).
  bool variant = false;
};

/// One row of the yaku table.
struct YakuDef {
  /// Which yaku.
  YakuId id;
  /// Han with no open meld; for a yakuman, 13.
  int closedHan;
  /// Han with an open meld; 0 when the yaku needs a closed hand.
  int openHan;
  /// A yakuman clears every ordinary yaku.
  bool yakuman;
  /// The predicate.
  YakuHit (*test)(const YakuContext&);
};

/// The yaku table, ordinary yaku first, in the order they are listed.
std::span<const YakuDef> YakuTable();

/// Yaku of a score: at most one of each id.
using YakuList = FixedVector<Yaku, kYakuIdCount>;

/// The yaku of one reading, conflicts settled (double riichi over riichi,
/// junchan over chanta, ...) and cleared by any yakuman. Dora not included.
YakuList FindYaku(const YakuContext& context);
YakuList FindYaku(const Hand& hand, const Rules& rules, const Reading& reading);

/// Whether a reading has the pinfu shape, also where a yakuman has cleared
/// pinfu from the yaku (a pinfu tsumo stays at 20 fu either way).
bool PinfuShape(const YakuContext& context);

/// Dora, ura-dora and red fives, one entry each with its count as han;
/// entries with no count are left out.
FixedVector<Yaku, 3> FindDora(const Hand& hand, const HandFacts& facts);
FixedVector<Yaku, 3> FindDora(const Hand& hand);

}  // namespace mahjong
