#include "mahjong/yaku.h"

#include <algorithm>
#include <bit>

namespace mahjong {

namespace {

using C = YakuContext;

YakuHit Yes(bool b) { return YakuHit{b ? 1 : 0, false}; }

bool Standard(const C& c) { return c.reading.shape == Shape::Standard; }

template <typename F>
bool AllTiles(const C& c, F f) {
  for (int k = 0; k < kKinds; ++k) {
    if (c.counts[k] > 0 && !f(k)) return false;
  }
  return true;
}

bool AnyTile(const C& c, bool (*f)(int)) { return !AllTiles(c, [f](int k) { return !f(k); }); }

bool HasTripletOf(const C& c, int kind) {
  return std::any_of(c.reading.blocks.begin(), c.reading.blocks.end(),
                     [&](const Block& b) { return b.triplet_or_quad() && b.kind == kind; });
}

int TripletsWhere(const C& c, bool (*f)(int)) {
  return static_cast<int>(std::count_if(c.reading.blocks.begin(), c.reading.blocks.end(),
                                        [&](const Block& b) { return b.triplet_or_quad() && f(b.kind); }));
}

bool IsYakuhaiKind(const C& c, int kind) {
  return IsDragon(kind) || kind == WindKind(c.hand.seat) || kind == WindKind(c.hand.round);
}

// Sequences counted by their lowest kind.
std::array<int, kKinds> SequenceCounts(const C& c) {
  std::array<int, kKinds> seq{};
  for (const Block& b : c.reading.blocks) {
    if (b.type == BlockType::Sequence) ++seq[b.kind];
  }
  return seq;
}

// Pairs of identical concealed sequences (iipeikou 1, ryanpeikou 2).
int Peikou(const C& c) {
  if (!c.closed || !Standard(c)) return 0;
  int n = 0;
  for (int s : SequenceCounts(c)) n += s / 2;
  return n;
}

// Number of suits (0-3) among the tiles, honours aside.
int SuitCount(const C& c) {
  int mask = 0;
  for (int k = 0; k < 27; ++k) {
    if (c.counts[k] > 0) mask |= 1 << (k / 9);
  }
  return std::popcount(static_cast<unsigned>(mask));
}

// Chanta and junchan: every set and the pair hold a terminal or honour,
// with at least one sequence (otherwise it is honroutou or chinroutou).
bool OutsideHand(const C& c) {
  return Standard(c) && c.sequences > 0 &&
         std::all_of(c.reading.blocks.begin(), c.reading.blocks.end(),
                     [](const Block& b) { return b.has_terminal_or_honor(); });
}

YakuHit Riichi(const C& c) { return Yes(c.hand.riichi && !c.hand.double_riichi); }
YakuHit DoubleRiichi(const C& c) { return Yes(c.hand.double_riichi); }
YakuHit Ippatsu(const C& c) { return Yes(c.hand.ippatsu); }
YakuHit MenzenTsumo(const C& c) { return Yes(c.closed && c.hand.tsumo); }
YakuHit Pinfu(const C& c) {
  return Yes(Standard(c) && c.hand.melds.empty() && c.sequences == 4 && !IsYakuhaiKind(c, c.pair) &&
             c.reading.wait == Wait::Ryanmen);
}
YakuHit Tanyao(const C& c) { return Yes((c.closed || c.rules.open_tanyao) && AllTiles(c, IsSimple)); }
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
YakuHit Chanta(const C& c) { return Yes(OutsideHand(c) && AnyTile(c, IsHonor)); }
YakuHit Junchan(const C& c) { return Yes(OutsideHand(c) && !AnyTile(c, IsHonor)); }
YakuHit Ittsu(const C& c) {
  const auto seq = SequenceCounts(c);
  for (int s = 0; s < 27; s += 9) {
    if (seq[s] && seq[s + 3] && seq[s + 6]) return Yes(true);
  }
  return Yes(false);
}
YakuHit SanshokuDoujun(const C& c) {
  const auto seq = SequenceCounts(c);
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
YakuHit Sanankou(const C& c) { return Yes(c.concealed_triplets == 3); }
YakuHit Shousangen(const C& c) { return Yes(TripletsWhere(c, IsDragon) == 2 && c.pair >= 0 && IsDragon(c.pair)); }
YakuHit Honroutou(const C& c) { return Yes(AllTiles(c, IsTerminalOrHonor)); }
YakuHit Ryanpeikou(const C& c) { return Yes(Peikou(c) == 2); }
YakuHit Honitsu(const C& c) { return Yes(SuitCount(c) == 1 && AnyTile(c, IsHonor)); }
YakuHit Chinitsu(const C& c) { return Yes(SuitCount(c) == 1 && !AnyTile(c, IsHonor)); }

YakuHit Double(const C& c, bool variant) {
  return YakuHit{variant && c.rules.double_yakuman ? 2 : 1, variant};
}
YakuHit Kokushi(const C& c) {
  if (c.reading.shape != Shape::ThirteenOrphans) return {};
  return Double(c, c.reading.wait == Wait::ThirteenSided);
}
YakuHit Suuankou(const C& c) {
  if (c.concealed_triplets != 4) return {};
  return Double(c, c.reading.wait == Wait::Tanki);
}
YakuHit Daisangen(const C& c) { return Yes(TripletsWhere(c, IsDragon) == 3); }
YakuHit Shousuushii(const C& c) { return Yes(TripletsWhere(c, IsWind) == 3 && c.pair >= 0 && IsWind(c.pair)); }
YakuHit Daisuushii(const C& c) {
  if (TripletsWhere(c, IsWind) != 4) return {};
  return YakuHit{c.rules.double_yakuman ? 2 : 1, false};
}
YakuHit Tsuuiisou(const C& c) { return Yes(AllTiles(c, IsHonor)); }
YakuHit Chinroutou(const C& c) { return Yes(AllTiles(c, IsTerminal)); }
YakuHit Ryuuiisou(const C& c) { return Yes(AllTiles(c, IsGreen)); }
YakuHit Chuuren(const C& c) {
  if (!Standard(c) || !c.hand.melds.empty() || SuitCount(c) != 1 || AnyTile(c, IsHonor)) return {};
  const int base = c.hand.win.kind / 9 * 9;
  static constexpr int kNeed[9] = {3, 1, 1, 1, 1, 1, 1, 1, 3};
  bool exact_before_win = true;
  for (int n = 0; n < 9; ++n) {
    const int have = c.counts[base + n];
    if (have < kNeed[n]) return {};
    if (have - (base + n == c.hand.win.kind ? 1 : 0) != kNeed[n]) exact_before_win = false;
  }
  return Double(c, exact_before_win);
}
YakuHit Suukantsu(const C& c) { return Yes(c.quads == 4); }
YakuHit Tenhou(const C& c) { return Yes(c.hand.tenhou); }
YakuHit Chiihou(const C& c) { return Yes(c.hand.chiihou); }

constexpr YakuDef kTable[] = {
    {"riichi", "立直", nullptr, 1, 0, false, Riichi},
    {"double_riichi", "ダブル立直", nullptr, 2, 0, false, DoubleRiichi},
    {"ippatsu", "一発", nullptr, 1, 0, false, Ippatsu},
    {"menzen_tsumo", "門前清自摸和", nullptr, 1, 0, false, MenzenTsumo},
    {"pinfu", "平和", nullptr, 1, 0, false, Pinfu},
    {"tanyao", "断幺九", nullptr, 1, 1, false, Tanyao},
    {"iipeikou", "一盃口", nullptr, 1, 0, false, Iipeikou},
    {"haitei", "海底摸月", nullptr, 1, 1, false, Haitei},
    {"houtei", "河底撈魚", nullptr, 1, 1, false, Houtei},
    {"rinshan", "嶺上開花", nullptr, 1, 1, false, Rinshan},
    {"chankan", "槍槓", nullptr, 1, 1, false, Chankan},
    {"yakuhai_seat_wind", "自風牌", nullptr, 1, 1, false, SeatWind},
    {"yakuhai_round_wind", "場風牌", nullptr, 1, 1, false, RoundWind},
    {"yakuhai_haku", "役牌 白", nullptr, 1, 1, false, Haku},
    {"yakuhai_hatsu", "役牌 發", nullptr, 1, 1, false, Hatsu},
    {"yakuhai_chun", "役牌 中", nullptr, 1, 1, false, Chun},
    {"chiitoitsu", "七対子", nullptr, 2, 0, false, Chiitoitsu},
    {"chanta", "混全帯幺九", nullptr, 2, 1, false, Chanta},
    {"ittsu", "一気通貫", nullptr, 2, 1, false, Ittsu},
    {"sanshoku_doujun", "三色同順", nullptr, 2, 1, false, SanshokuDoujun},
    {"sanshoku_doukou", "三色同刻", nullptr, 2, 2, false, SanshokuDoukou},
    {"sankantsu", "三槓子", nullptr, 2, 2, false, Sankantsu},
    {"toitoi", "対々和", nullptr, 2, 2, false, Toitoi},
    {"sanankou", "三暗刻", nullptr, 2, 2, false, Sanankou},
    {"shousangen", "小三元", nullptr, 2, 2, false, Shousangen},
    {"honroutou", "混老頭", nullptr, 2, 2, false, Honroutou},
    {"ryanpeikou", "二盃口", nullptr, 3, 0, false, Ryanpeikou},
    {"junchan", "純全帯幺九", nullptr, 3, 2, false, Junchan},
    {"honitsu", "混一色", nullptr, 3, 2, false, Honitsu},
    {"chinitsu", "清一色", nullptr, 6, 5, false, Chinitsu},
    {"kokushi", "国士無双", "国士無双十三面待ち", 13, 0, true, Kokushi},
    {"suuankou", "四暗刻", "四暗刻単騎", 13, 0, true, Suuankou},
    {"daisangen", "大三元", nullptr, 13, 13, true, Daisangen},
    {"shousuushii", "小四喜", nullptr, 13, 13, true, Shousuushii},
    {"daisuushii", "大四喜", nullptr, 13, 13, true, Daisuushii},
    {"tsuuiisou", "字一色", nullptr, 13, 13, true, Tsuuiisou},
    {"chinroutou", "清老頭", nullptr, 13, 13, true, Chinroutou},
    {"ryuuiisou", "緑一色", nullptr, 13, 13, true, Ryuuiisou},
    {"chuuren", "九蓮宝燈", "純正九蓮宝燈", 13, 0, true, Chuuren},
    {"suukantsu", "四槓子", nullptr, 13, 13, true, Suukantsu},
    {"tenhou", "天和", nullptr, 13, 0, true, Tenhou},
    {"chiihou", "地和", nullptr, 13, 0, true, Chiihou},
};

// A yaku the first of a pair is found with drops the second.
struct Conflict {
  const char* keeps;
  const char* drops;
};
constexpr Conflict kConflicts[] = {
    {"double_riichi", "riichi"},
    {"ryanpeikou", "iipeikou"},
    {"junchan", "chanta"},
    {"chinitsu", "honitsu"},
    {"honroutou", "chanta"},
};

std::string WindName(const char* base, Wind w) { return std::string(base) + " " + KindName(WindKind(w)); }

}  // namespace

YakuContext::YakuContext(const Hand& h, const Rules& r, const Reading& rd)
    : hand(h), rules(r), reading(rd), closed(h.closed()) {
  for (const Tile& t : h.concealed) ++counts[t.kind];
  for (const Meld& m : h.melds) {
    for (const Tile& t : m.tiles) ++counts[t.kind];
  }
  if (rd.shape != Shape::Standard) return;
  for (const Block& b : rd.blocks) {
    switch (b.type) {
      case BlockType::Sequence: ++sequences; break;
      case BlockType::Quad: ++quads; [[fallthrough]];
      case BlockType::Triplet:
        ++triplets;
        if (!b.open) ++concealed_triplets;
        break;
      case BlockType::Pair: pair = b.kind; break;
    }
  }
}

std::span<const YakuDef> YakuTable() { return kTable; }

std::vector<Yaku> FindYaku(const Hand& hand, const Rules& rules, const Reading& reading) {
  const YakuContext context(hand, rules, reading);
  std::vector<Yaku> found;
  bool any_yakuman = false;
  for (const YakuDef& def : kTable) {
    const int han = context.closed ? def.closed_han : def.open_han;
    if (han == 0) continue;
    const YakuHit hit = def.test(context);
    if (hit.times == 0) continue;
    Yaku y{def.id, hit.variant && def.variant_name ? def.variant_name : def.name, han * hit.times,
           def.yakuman ? hit.times : 0};
    if (y.id == "yakuhai_seat_wind") y.name = WindName(def.name, hand.seat);
    if (y.id == "yakuhai_round_wind") y.name = WindName(def.name, hand.round);
    any_yakuman = any_yakuman || def.yakuman;
    found.push_back(std::move(y));
  }
  auto has = [&](const char* id) {
    return std::any_of(found.begin(), found.end(), [&](const Yaku& y) { return y.id == id; });
  };
  std::vector<Yaku> kept;
  for (Yaku& y : found) {
    if (any_yakuman && y.yakuman == 0) continue;
    const bool dropped = std::any_of(std::begin(kConflicts), std::end(kConflicts),
                                     [&](const Conflict& c) { return y.id == c.drops && has(c.keeps); });
    if (!dropped) kept.push_back(std::move(y));
  }
  return kept;
}

std::vector<Yaku> FindDora(const Hand& hand) {
  std::array<int, kKinds> counts{};
  int red = 0;
  auto add = [&](const Tile& t) {
    ++counts[t.kind];
    if (t.red) ++red;
  };
  for (const Tile& t : hand.concealed) add(t);
  for (const Meld& m : hand.melds) {
    for (const Tile& t : m.tiles) add(t);
  }
  auto count = [&](const std::vector<Tile>& indicators) {
    int n = 0;
    for (const Tile& t : indicators) n += counts[DoraFromIndicator(t.kind)];
    return n;
  };
  std::vector<Yaku> out;
  if (int n = count(hand.dora_indicators)) out.push_back(Yaku{"dora", "ドラ", n, 0});
  if (int n = count(hand.ura_indicators)) out.push_back(Yaku{"uradora", "裏ドラ", n, 0});
  if (red) out.push_back(Yaku{"akadora", "赤ドラ", red, 0});
  return out;
}

}  // namespace mahjong
