#include "art/quiz_hands.h"

#include <algorithm>
#include <array>

#include "mahjong/tile.h"
#include "text/mahjong_names.h"
#include "text/numbers.h"
#include "text/table.h"

namespace art {

namespace {

using mahjong::Wind;
constexpr Wind E = Wind::East, S = Wind::South, W = Wind::West, N = Wind::North;
constexpr bool kRon = false, kTsumo = true;
constexpr bool kDama = false, kRiichi = true;

// Called melds. The called tile lies sideways: a chi's is the one taken from the left
// player; a pon's shows who gave it (0 left, 1 across, 2 right).
Meld Chi(std::string tiles) { return Meld{MeldKind::Chi, std::move(tiles), 0}; }
Meld Pon(std::string tiles, int from) { return Meld{MeldKind::Pon, std::move(tiles), from}; }
Meld ClosedKan(std::string tiles) { return Meld{MeldKind::ClosedKan, std::move(tiles), 0}; }

mahjong::MeldType EngineType(MeldKind kind) {
  switch (kind) {
    case MeldKind::Chi: return mahjong::MeldType::Chi;
    case MeldKind::Pon: return mahjong::MeldType::Pon;
    case MeldKind::OpenKan: return mahjong::MeldType::OpenKan;
    case MeldKind::AddedKan: return mahjong::MeldType::AddedKan;
    case MeldKind::ClosedKan: return mahjong::MeldType::ClosedKan;
  }
  return mahjong::MeldType::Chi;
}

std::string WindName(Wind w) { return text::KindName(mahjong::WindKind(w)); }

}  // namespace

// Each hand scores exactly the answers of its quiz: the yaku named in the han answer,
// the right fu and the right payments. The comment gives the count a player makes.
const std::vector<QuizHand>& QuizHands() {
  static const std::vector<QuizHand> hands{
      // 0: dealer's open tanyao; the open pon of 7p gives 2 fu: 22 → 30.
      {E, E, kRon, kDama, "88p23567s", {Chi("345m"), Pon("777p", 1)}, "4s", "9m"},
      // 1: open tanyao by tsumo: 20 + tsumo 2 = 22 → 30.
      {E, S, kTsumo, kDama, "345m56p88s", {Chi("234p"), Chi("678s")}, "4p", "1z"},
      // 2: open pon of Green 4 and a concealed 999s 8: 32 → 40.
      {E, N, kRon, kDama, "45677m23p999s", {Pon("666z", 1)}, "4p", "2s"},
      // 3: the dealer's seven pairs, 25 fu, on a single wait on North.
      {S, E, kRon, kDama, "1144m3388p2266s4z", {}, "4z", "9s"},
      // 4: open pon of White 4 and tsumo 2: 26 → 30; 7p is dora.
      {E, S, kTsumo, kDama, "123m567p3488s", {Pon("555z", 0)}, "2s", "6p"},
      // 5: the dealer's open half flush; North and West are no yakuhai for East.
      {E, E, kRon, kDama, "23456p33z", {Chi("789p"), Pon("444z", 2)}, "7p", "1m"},
      // 6: concealed White 8, closed ron 10, closed wait 2: 40; 4m is dora.
      {S, W, kRon, kDama, "234m2279p678s555z", {}, "8p", "3m"},
      // 7: the dealer's riichi: closed ron 10, concealed 444p 4, edge wait 2: 36 → 40.
      {S, E, kRon, kRiichi, "12m444678p56799s", {}, "3m", "5s"},
      // 8: riichi with concealed Red 8 and 111p 8, closed ron 10: 46 → 50.
      {E, S, kRon, kRiichi, "33456m111p67s777z", {}, "8s", "9m"},
      // 9: the dealer's double East, concealed East 8 and 999m 8, closed ron 10: 46 → 50.
      {E, E, kRon, kDama, "999m23488p56s111z", {}, "7s", "2m"},
      // 10: riichi pinfu tsumo: 20 fu, no tsumo fu.
      {E, W, kTsumo, kRiichi, "123m345678p4577s", {}, "6s", "8m"},
      // 11: open pons of East (round wind) and Red, 4 each: 28 → 30; 4m is dora.
      {E, S, kRon, kDama, "456m78p33s", {Pon("111z", 0), Pon("777z", 2)}, "6p", "3m"},
      // 12: open chanta with a pon of Red: tsumo 2, Red 4, edge wait 2: 28 → 30.
      {E, N, kTsumo, kDama, "12399p12s", {Pon("777z", 1), Chi("789m")}, "3s", "1s"},
      // 13: the dealer's open mixed triple run: only the base 20, so 30; 9m is dora.
      {S, E, kRon, kDama, "2399m234678p", {Chi("234s")}, "4m", "8m"},
      // 14: open half flush, pon of Green 4, concealed 111s 8, tsumo 2: 34 → 40.
      {S, W, kTsumo, kDama, "11134567s44z", {Pon("666z", 1)}, "8s", "5m"},
      // 15: the dealer's riichi tanyao: concealed 333s 4, closed wait 2, closed ron 10: 36 → 40.
      {E, E, kRon, kRiichi, "22456m678p33346s", {}, "5s", "7p"},
      // 16: silent pinfu tsumo with tanyao: 20 fu; 5p is dora.
      {S, W, kTsumo, kDama, "234567m34588p67s", {}, "8s", "4p"},
      // 17: the dealer's riichi pinfu tsumo: 20 fu; 8s is dora.
      {E, E, kTsumo, kRiichi, "345m3499p123678s", {}, "2p", "7s"},
      // 18: riichi pinfu tanyao by ron: 20 + closed ron 10 = 30; 3m is dora.
      {E, N, kRon, kRiichi, "234678m33456p56s", {}, "7s", "2m"},
      // 19: the dealer's riichi pinfu by ron: 30 fu; the pair of 1s is dora.
      {S, E, kRon, kRiichi, "456m12345p11789s", {}, "6p", "9s"},
      // 20: open pure straight in a half flush with a pon of White: 26 → 30.
      {E, S, kTsumo, kDama, "45678m44z", {Chi("123m"), Pon("555z", 1)}, "9m", "3p"},
      // 21: riichi with a closed kan of 9p 32, closed ron 10, closed wait 2: 64 → 70, mangan.
      {E, W, kRon, kRiichi, "234m57p33678s", {ClosedKan("9999p")}, "6p", "2s1z"},
      // 22: riichi with a double run and a concealed 999s 8: 38 → 40, mangan at 4 han.
      {S, N, kRon, kRiichi, "223344m5567p999s", {}, "8p", "1m"},
      // 23: the dealer's open all triplets in simples; the pair of 3p is dora.
      {E, E, kTsumo, kDama, "222m33p88s", {Pon("444p", 2), Pon("666s", 0)}, "8s", "2p"},
      // 24: the dealer's open full flush.
      {S, E, kRon, kDama, "1145678s", {Chi("234s"), Pon("999s", 1)}, "6s", "4m"},
      // 25: the dealer's double East, Green, all triplets and half flush: haneman.
      {E, E, kRon, kDama, "2228899m", {Pon("111z", 1), Pon("666z", 0)}, "9m", "4s"},
      // 26: riichi seven pairs in simples by tsumo; the pair of 3p is dora: haneman.
      {E, S, kTsumo, kRiichi, "2266m3388p44677s", {}, "6s", "2p"},
      // 27: terminals and honours only; South and North are no yakuhai for West: baiman.
      {E, W, kRon, kDama, "111p4455z", {Pon("999p", 1), Pon("222z", 2)}, "4z", "7z"},
      // 28: riichi pinfu tsumo tanyao with a twice double run; four 4m are dora: sanbaiman.
      {S, N, kTsumo, kRiichi, "22334444556m88p", {}, "6m", "3m"},
      // 29: the dealer's thirteen orphans by tsumo on Red.
      {E, E, kTsumo, kDama, "119m19p19s123456z", {}, "7z", "5p"},
  };
  return hands;
}

mahjong::Hand ToEngineHand(const QuizHand& q) {
  mahjong::Hand hand;
  hand.concealed = mahjong::ParseTiles(q.concealed);
  hand.win = mahjong::ParseTile(q.winning);
  hand.concealed.push_back(hand.win);
  for (const Meld& m : q.melds) hand.melds.push_back(mahjong::MakeMeld(EngineType(m.kind), m.tiles));
  hand.tsumo = q.tsumo;
  hand.riichi = q.riichi;
  hand.seat = q.seat;
  hand.round = q.round;
  hand.doraIndicators = mahjong::ParseTiles(q.dora);
  return hand;
}

std::string TileName(const mahjong::Tile& tile) {
  if (mahjong::IsHonor(tile.kind)) return text::KindName(tile.kind);
  const std::string name =
      text::Format(text::KindNameKey(tile.kind), {{"number", text::SmallNumber(mahjong::NumberOf(tile.kind))}});
  return tile.red ? text::Format("situation.red_tile", {{"tile", name}}) : name;
}

std::string SituationText(Wind round, Wind seat, bool riichi, bool closed, bool tsumo,
                          const std::string& doraIndicators) {
  std::string out = text::Format("situation.winds", {{"round", WindName(round)}, {"seat", WindName(seat)}});
  if (seat == Wind::East) out += text::Get("situation.dealer");
  if (riichi) {
    out += text::Get("situation.riichi");
  } else if (closed) {
    out += text::Get("situation.no_riichi");
  }
  out += tsumo ? text::Get("situation.tsumo") : text::Get("situation.ron");
  const std::vector<mahjong::Tile> indicators =
      doraIndicators.empty() ? std::vector<mahjong::Tile>{} : mahjong::ParseTiles(doraIndicators);
  out += indicators.empty() ? text::Get("situation.no_dora") : text::Get("situation.dora_indicators");
  for (std::size_t i = 0; i < indicators.size(); ++i) {
    if (i > 0) out += text::Get("situation.separator");
    out += TileName(indicators[i]);
  }
  if (riichi) out += text::Get("situation.no_ura");
  return out;
}

std::string SituationText(const QuizHand& q) {
  const bool closed =
      std::all_of(q.melds.begin(), q.melds.end(), [](const Meld& m) { return m.kind == MeldKind::ClosedKan; });
  return SituationText(q.round, q.seat, q.riichi, closed, q.tsumo, q.dora);
}

}  // namespace art
