#include "mahjong/yaku.h"

#include <algorithm>
#include <bit>

namespace mahjong {

namespace {

using C = YakuContext;

YakuHit Yes(bool b) { return YakuHit{b ? 1 : 0, false}; }

bool Standard(const C& c) { return c.reading.shape == Shape::Standard; }

// The kinds for which a test holds, as a bit mask.
constexpr std::uint64_t MaskOf(bool (*f)(int)) {
  std::uint64_t mask = 0;
  for (int k = 0; k < kKinds; ++k) {
    if (f(k)) mask |= std::uint64_t{1} << k;
  }
  return mask;
}
constexpr std::uint64_t kSimples = MaskOf(IsSimple);
constexpr std::uint64_t kTerminals = MaskOf(IsTerminal);
constexpr std::uint64_t kHonours = MaskOf(IsHonor);
constexpr std::uint64_t kTerminalsAndHonours = MaskOf(IsTerminalOrHonor);
constexpr std::uint64_t kGreens = MaskOf(IsGreen);
constexpr std::uint64_t kWinds = MaskOf(IsWind);
constexpr std::uint64_t kDragons = MaskOf(IsDragon);
constexpr std::uint64_t Bit(int kind) { return std::uint64_t{1} << kind; }

bool AllTiles(const C& c, std::uint64_t mask) { return (c.facts.kinds & ~mask) == 0; }
bool AnyTile(const C& c, std::uint64_t mask) { return (c.facts.kinds & mask) != 0; }
bool HasTripletOf(const C& c, int kind) { return (c.tripletKinds & Bit(kind)) != 0; }
int TripletsWhere(const C& c, std::uint64_t mask) { return std::popcount(c.tripletKinds & mask); }

bool IsYakuhaiKind(const C& c, int kind) {
  return IsDragon(kind) || kind == WindKind(c.hand.seat) || kind == WindKind(c.hand.round);
}

// Pairs of identical concealed sequences (iipeikou 1, ryanpeikou 2).
int Peikou(const C& c) {
  if (!c.closed || !Standard(c)) return 0;
  int n = 0;
  for (int s : c.sequenceCounts) n += s / 2;
  return n;
}

// Number of suits (0-3) among the tiles, honours aside.
int SuitCount(const C& c) {
  constexpr std::uint64_t kSuit = (std::uint64_t{1} << 9) - 1;
  return ((c.facts.kinds & kSuit) != 0) + ((c.facts.kinds & (kSuit << 9)) != 0) +
         ((c.facts.kinds & (kSuit << 18)) != 0);
}

// Chanta and junchan: every set and the pair hold a terminal or honour,
// with at least one sequence (otherwise it is honroutou or chinroutou).
bool OutsideHand(const C& c) {
  return Standard(c) && c.sequences > 0 &&
         std::all_of(c.reading.blocks.begin(), c.reading.blocks.end(),
                     [](const Block& b) { return b.hasTerminalOrHonor(); });
}

YakuHit Riichi(const C& c) { return Yes(c.hand.riichi && !c.hand.doubleRiichi); }
YakuHit DoubleRiichi(const C& c) { return Yes(c.hand.doubleRiichi); }
YakuHit Ippatsu(const C& c) { return Yes(c.hand.ippatsu); }
YakuHit MenzenTsumo(const C& c) { return Yes(c.closed && c.hand.tsumo); }
YakuHit Pinfu(const C& c) {
  return Yes(Standard(c) && c.hand.melds.empty() && c.sequences == 4 && !IsYakuhaiKind(c, c.pair) &&
             c.reading.wait == Wait::Ryanmen);
}
YakuHit Tanyao(const C& c) { return Yes((c.closed || c.rules.openTanyao) && AllTiles(c, kSimples)); }
YakuHit Iipeikou(const C& c) { return Yes(Peikou(c) == 1); }
YakuHit Haitei(const C& c) { return Yes(c.hand.haitei); }
YakuHit Houtei(const C& c) { return Yes(c.hand.houtei); }
YakuHit Rinshan(const C& c) { return Yes(c.hand.rinshan); }
YakuHit Chankan(const C& c) { return Yes(c.hand.chankan); }
YakuHit SeatWind(const C& c) { return Yes(HasTripletOf(c, WindKind(c.hand.seat))); }
YakuHit RoundWind(const C& c) { return Yes(HasTripletOf(c, WindKind(c.hand.round))); }
YakuHit Haku(const C& c) { return Yes(HasTripletOf(c, kHaku)); }
YakuHit Hatsu(const C& c) { return Yes(HasTripletOf(c, kHatsu)); }
YakuHit Chun(const C& c) { return Yes(HasTripletOf(c, kChun)); }
YakuHit Chiitoitsu(const C& c) { return Yes(c.reading.shape == Shape::SevenPairs); }
YakuHit Chanta(const C& c) { return Yes(OutsideHand(c) && AnyTile(c, kHonours)); }
YakuHit Junchan(const C& c) { return Yes(OutsideHand(c) && !AnyTile(c, kHonours)); }
YakuHit Ittsu(const C& c) {
  const auto& seq = c.sequenceCounts;
  for (int s = 0; s < 27; s += 9) {
    if (seq[s] && seq[s + 3] && seq[s + 6]) return Yes(true);
  }
  return Yes(false);
}
YakuHit SanshokuDoujun(const C& c) {
  const auto& seq = c.sequenceCounts;
  for (int n = 0; n < 7; ++n) {
    if (seq[n] && seq[n + 9] && seq[n + 18]) return Yes(true);
  }
  return Yes(false);
}
YakuHit SanshokuDoukou(const C& c) {
  for (int n = 0; n < 9; ++n) {
    if (HasTripletOf(c, n) && HasTripletOf(c, n + 9) && HasTripletOf(c, n + 18)) return Yes(true);
  }
  return Yes(false);
}
YakuHit Sankantsu(const C& c) { return Yes(c.quads == 3); }
YakuHit Toitoi(const C& c) { return Yes(Standard(c) && c.triplets == 4); }
YakuHit Sanankou(const C& c) { return Yes(c.concealedTriplets == 3); }
YakuHit Shousangen(const C& c) { return Yes(TripletsWhere(c, kDragons) == 2 && c.pair >= 0 && IsDragon(c.pair)); }
YakuHit Honroutou(const C& c) { return Yes(AllTiles(c, kTerminalsAndHonours)); }
YakuHit Ryanpeikou(const C& c) { return Yes(Peikou(c) == 2); }
YakuHit Honitsu(const C& c) { return Yes(SuitCount(c) == 1 && AnyTile(c, kHonours)); }
YakuHit Chinitsu(const C& c) { return Yes(SuitCount(c) == 1 && !AnyTile(c, kHonours)); }

YakuHit Double(const C& c, bool variant) { return YakuHit{variant && c.rules.doubleYakuman ? 2 : 1, variant}; }
YakuHit Kokushi(const C& c) {
  if (c.reading.shape != Shape::ThirteenOrphans) return {};
  return Double(c, c.reading.wait == Wait::ThirteenSided);
}
YakuHit Suuankou(const C& c) {
  if (c.concealedTriplets != 4) return {};
  return Double(c, c.reading.wait == Wait::Tanki);
}
YakuHit Daisangen(const C& c) { return Yes(TripletsWhere(c, kDragons) == 3); }
YakuHit Shousuushii(const C& c) { return Yes(TripletsWhere(c, kWinds) == 3 && c.pair >= 0 && IsWind(c.pair)); }
YakuHit Daisuushii(const C& c) {
  if (TripletsWhere(c, kWinds) != 4) return {};
  return YakuHit{c.rules.doubleYakuman ? 2 : 1, false};
}
YakuHit Tsuuiisou(const C& c) { return Yes(AllTiles(c, kHonours)); }
YakuHit Chinroutou(const C& c) { return Yes(AllTiles(c, kTerminals)); }
YakuHit Ryuuiisou(const C& c) { return Yes(AllTiles(c, kGreens)); }
YakuHit Chuuren(const C& c) {
  if (!Standard(c) || !c.hand.melds.empty() || SuitCount(c) != 1 || AnyTile(c, kHonours)) return {};
  const int base = c.hand.win.kind / 9 * 9;
  static constexpr int kNeed[9] = {3, 1, 1, 1, 1, 1, 1, 1, 3};
  bool exactBeforeWin = true;
  for (int n = 0; n < 9; ++n) {
    const int have = c.facts.counts[base + n];
    if (have < kNeed[n]) return {};
    if (have - (base + n == c.hand.win.kind ? 1 : 0) != kNeed[n]) exactBeforeWin = false;
  }
  return Double(c, exactBeforeWin);
}
YakuHit Suukantsu(const C& c) { return Yes(c.quads == 4); }
YakuHit Tenhou(const C& c) { return Yes(c.hand.tenhou); }
YakuHit Chiihou(const C& c) { return Yes(c.hand.chiihou); }

constexpr YakuDef kTable[] = {
    {YakuId::Riichi, 1, 0, false, Riichi},
    {YakuId::DoubleRiichi, 2, 0, false, DoubleRiichi},
    {YakuId::Ippatsu, 1, 0, false, Ippatsu},
    {YakuId::MenzenTsumo, 1, 0, false, MenzenTsumo},
    {YakuId::Pinfu, 1, 0, false, Pinfu},
    {YakuId::Tanyao, 1, 1, false, Tanyao},
    {YakuId::Iipeikou, 1, 0, false, Iipeikou},
    {YakuId::Haitei, 1, 1, false, Haitei},
    {YakuId::Houtei, 1, 1, false, Houtei},
    {YakuId::Rinshan, 1, 1, false, Rinshan},
    {YakuId::Chankan, 1, 1, false, Chankan},
    {YakuId::YakuhaiSeatWind, 1, 1, false, SeatWind},
    {YakuId::YakuhaiRoundWind, 1, 1, false, RoundWind},
    {YakuId::YakuhaiHaku, 1, 1, false, Haku},
    {YakuId::YakuhaiHatsu, 1, 1, false, Hatsu},
    {YakuId::YakuhaiChun, 1, 1, false, Chun},
    {YakuId::Chiitoitsu, 2, 0, false, Chiitoitsu},
    {YakuId::Chanta, 2, 1, false, Chanta},
    {YakuId::Ittsu, 2, 1, false, Ittsu},
    {YakuId::SanshokuDoujun, 2, 1, false, SanshokuDoujun},
    {YakuId::SanshokuDoukou, 2, 2, false, SanshokuDoukou},
    {YakuId::Sankantsu, 2, 2, false, Sankantsu},
    {YakuId::Toitoi, 2, 2, false, Toitoi},
    {YakuId::Sanankou, 2, 2, false, Sanankou},
    {YakuId::Shousangen, 2, 2, false, Shousangen},
    {YakuId::Honroutou, 2, 2, false, Honroutou},
    {YakuId::Ryanpeikou, 3, 0, false, Ryanpeikou},
    {YakuId::Junchan, 3, 2, false, Junchan},
    {YakuId::Honitsu, 3, 2, false, Honitsu},
    {YakuId::Chinitsu, 6, 5, false, Chinitsu},
    {YakuId::Kokushi, 13, 0, true, Kokushi},
    {YakuId::Suuankou, 13, 0, true, Suuankou},
    {YakuId::Daisangen, 13, 13, true, Daisangen},
    {YakuId::Shousuushii, 13, 13, true, Shousuushii},
    {YakuId::Daisuushii, 13, 13, true, Daisuushii},
    {YakuId::Tsuuiisou, 13, 13, true, Tsuuiisou},
    {YakuId::Chinroutou, 13, 13, true, Chinroutou},
    {YakuId::Ryuuiisou, 13, 13, true, Ryuuiisou},
    {YakuId::Chuuren, 13, 0, true, Chuuren},
    {YakuId::Suukantsu, 13, 13, true, Suukantsu},
    {YakuId::Tenhou, 13, 0, true, Tenhou},
    {YakuId::Chiihou, 13, 0, true, Chiihou},
};

// Keys, in YakuId order, and the key of the special form where there is one.
struct YakuNames {
  YakuId id;
  std::string_view key;
  std::string_view variantKey;  // empty where the yaku has no special form
};
constexpr YakuNames kNames[] = {
    {YakuId::Riichi, "riichi", ""},
    {YakuId::DoubleRiichi, "double_riichi", ""},
    {YakuId::Ippatsu, "ippatsu", ""},
    {YakuId::MenzenTsumo, "menzen_tsumo", ""},
    {YakuId::Pinfu, "pinfu", ""},
    {YakuId::Tanyao, "tanyao", ""},
    {YakuId::Iipeikou, "iipeikou", ""},
    {YakuId::Haitei, "haitei", ""},
    {YakuId::Houtei, "houtei", ""},
    {YakuId::Rinshan, "rinshan", ""},
    {YakuId::Chankan, "chankan", ""},
    {YakuId::YakuhaiSeatWind, "yakuhai_seat_wind", ""},
    {YakuId::YakuhaiRoundWind, "yakuhai_round_wind", ""},
    {YakuId::YakuhaiHaku, "yakuhai_haku", ""},
    {YakuId::YakuhaiHatsu, "yakuhai_hatsu", ""},
    {YakuId::YakuhaiChun, "yakuhai_chun", ""},
    {YakuId::Chiitoitsu, "chiitoitsu", ""},
    {YakuId::Chanta, "chanta", ""},
    {YakuId::Ittsu, "ittsu", ""},
    {YakuId::SanshokuDoujun, "sanshoku_doujun", ""},
    {YakuId::SanshokuDoukou, "sanshoku_doukou", ""},
    {YakuId::Sankantsu, "sankantsu", ""},
    {YakuId::Toitoi, "toitoi", ""},
    {YakuId::Sanankou, "sanankou", ""},
    {YakuId::Shousangen, "shousangen", ""},
    {YakuId::Honroutou, "honroutou", ""},
    {YakuId::Ryanpeikou, "ryanpeikou", ""},
    {YakuId::Junchan, "junchan", ""},
    {YakuId::Honitsu, "honitsu", ""},
    {YakuId::Chinitsu, "chinitsu", ""},
    {YakuId::Kokushi, "kokushi", "thirteen_wait"},
    {YakuId::Suuankou, "suuankou", "single_wait"},
    {YakuId::Daisangen, "daisangen", ""},
    {YakuId::Shousuushii, "shousuushii", ""},
    {YakuId::Daisuushii, "daisuushii", ""},
    {YakuId::Tsuuiisou, "tsuuiisou", ""},
    {YakuId::Chinroutou, "chinroutou", ""},
    {YakuId::Ryuuiisou, "ryuuiisou", ""},
    {YakuId::Chuuren, "chuuren", "nine_wait"},
    {YakuId::Suukantsu, "suukantsu", ""},
    {YakuId::Tenhou, "tenhou", ""},
    {YakuId::Chiihou, "chiihou", ""},
    {YakuId::Dora, "dora", ""},
    {YakuId::Uradora, "uradora", ""},
    {YakuId::Akadora, "akadora", ""},
};
static_assert(std::size(kNames) == kYakuIdCount);

// A yaku the first of a pair is found with drops the second.
struct Conflict {
  YakuId keeps;
  YakuId drops;
};
constexpr Conflict kConflicts[] = {
    {YakuId::DoubleRiichi, YakuId::Riichi}, {YakuId::Ryanpeikou, YakuId::Iipeikou}, {YakuId::Junchan, YakuId::Chanta},
    {YakuId::Chinitsu, YakuId::Honitsu},    {YakuId::Honroutou, YakuId::Chanta},
};

}  // namespace

HandFacts::HandFacts(const Hand& h) : closed(h.closed()) {
  auto add = [&](const Tile& t) {
    ++counts[t.kind];
    kinds |= Bit(t.kind);
    if (t.red) ++red;
  };
  for (const Tile& t : h.concealed) add(t);
  for (const Meld& m : h.melds) {
    for (const Tile& t : m.tiles) add(t);
  }
}

YakuContext::YakuContext(const Hand& h, const Rules& r, const HandFacts& f, const Reading& rd)
    : hand(h), rules(r), facts(f), reading(rd), closed(f.closed) {
  if (rd.shape != Shape::Standard) return;
  for (const Block& b : rd.blocks) {
    switch (b.type) {
      case BlockType::Sequence:
        ++sequences;
        ++sequenceCounts[b.kind];
        break;
      case BlockType::Quad: ++quads; [[fallthrough]];
      case BlockType::Triplet:
        ++triplets;
        tripletKinds |= Bit(b.kind);
        if (!b.open) ++concealedTriplets;
        break;
      case BlockType::Pair: pair = b.kind; break;
    }
  }
}

std::span<const YakuDef> YakuTable() { return kTable; }

std::string_view YakuKey(YakuId id) { return kNames[static_cast<int>(id)].key; }

std::string_view YakuVariantKey(YakuId id) { return kNames[static_cast<int>(id)].variantKey; }

YakuList FindYaku(const YakuContext& context) {
  YakuList found;
  std::array<bool, kYakuIdCount> has{};
  bool anyYakuman = false;
  for (const YakuDef& def : kTable) {
    const int han = context.closed ? def.closedHan : def.openHan;
    if (han == 0) continue;
    const YakuHit hit = def.test(context);
    if (hit.times == 0) continue;
    Yaku y{def.id, hit.variant, Wind::East, han * hit.times, def.yakuman ? hit.times : 0};
    if (def.id == YakuId::YakuhaiSeatWind) y.wind = context.hand.seat;
    if (def.id == YakuId::YakuhaiRoundWind) y.wind = context.hand.round;
    anyYakuman = anyYakuman || def.yakuman;
    has[static_cast<int>(def.id)] = true;
    found.push_back(y);
  }
  YakuList kept;
  for (const Yaku& y : found) {
    if (anyYakuman && y.yakuman == 0) continue;
    const bool dropped = std::any_of(std::begin(kConflicts), std::end(kConflicts), [&](const Conflict& c) {
      return y.id == c.drops && has[static_cast<int>(c.keeps)];
    });
    if (!dropped) kept.push_back(y);
  }
  return kept;
}

YakuList FindYaku(const Hand& hand, const Rules& rules, const Reading& reading) {
  const HandFacts facts(hand);
  return FindYaku(YakuContext(hand, rules, facts, reading));
}

bool PinfuShape(const YakuContext& context) { return Pinfu(context).times > 0; }

FixedVector<Yaku, 3> FindDora(const Hand& hand, const HandFacts& facts) {
  auto count = [&](const std::vector<Tile>& indicators) {
    int n = 0;
    for (const Tile& t : indicators) n += facts.counts[DoraFromIndicator(t.kind)];
    return n;
  };
  FixedVector<Yaku, 3> out;
  if (int n = count(hand.doraIndicators)) out.push_back(Yaku{YakuId::Dora, false, Wind::East, n, 0});
  if (int n = count(hand.uraIndicators)) out.push_back(Yaku{YakuId::Uradora, false, Wind::East, n, 0});
  if (facts.red) out.push_back(Yaku{YakuId::Akadora, false, Wind::East, facts.red, 0});
  return out;
}

FixedVector<Yaku, 3> FindDora(const Hand& hand) { return FindDora(hand, HandFacts(hand)); }

}  // namespace mahjong
