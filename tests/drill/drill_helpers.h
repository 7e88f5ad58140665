// Hands for the drill's tests, from the calculator's notation, and the mistakes applied
// to the engine's own count, worked out apart from the drill's code.
#pragma once

#include <algorithm>
#include <set>
#include <string>

#include "drill/drill.h"
#include "drill/question.h"
#include "mahjong/fu.h"
#include "mahjong/points.h"
#include "mahjong/score.h"
#include "mahjong/score_helpers.h"
#include "mahjong/yaku.h"

namespace drill_test {

/// A dealt hand from a calculator line ("123m456p23479s99s8s --seat S --riichi").
inline generator::Dealt DealtOf(const std::string& line) {
  const tools::ScoreRequest r = mahjong_test::Request(line);
  return generator::Dealt{r.hand, mahjong::Calculate(r.hand, r.rules), line};
}

/// The engine's fu of the scored reading counted again after `change` edits the hand,
/// the reading or the pinfu flag: a mistake applied to the count's input.
template <typename Change>
int Recount(const generator::Dealt& d, Change change) {
  mahjong::Hand hand = d.hand;
  mahjong::Reading reading = d.score.reading;
  bool pinfu = !d.hand.tsumo ? std::any_of(d.score.yaku.begin(), d.score.yaku.end(),
                                           [](const mahjong::Yaku& y) { return y.id == mahjong::YakuId::Pinfu; })
                             : std::none_of(d.score.fuItems.begin(), d.score.fuItems.end(),
                                            [](const mahjong::FuItem& f) { return f.kind == mahjong::FuKind::Tsumo; });
  change(hand, reading, pinfu);
  return mahjong::CountFu(hand, mahjong::Rules{}, reading, pinfu).rounded;
}

/// Every fu the mistake can give on this hand (one value per set, pair or item it can
/// concern), by changing what the engine counts: a set's kind, openness or size, the
/// wait, the win, the pinfu flag.
inline std::set<int> FuOfMistake(const generator::Dealt& d, const std::string& id) {
  using mahjong::BlockType;
  std::set<int> out;
  const mahjong::Score& s = d.score;
  const auto& blocks = s.reading.blocks;
  if (s.reading.shape == mahjong::Shape::SevenPairs) {
    if (id == "seven_pairs_30_fu") out.insert(30);
    return out;
  }
  const int simpleKind = 4;  // 5m: a simple that is no wind or dragon
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const mahjong::Block& b = blocks[i];
    auto edit = [&](auto f) {
      out.insert(Recount(d, [&](mahjong::Hand&, mahjong::Reading& r, bool&) { f(r.blocks[i]); }));
    };
    if (b.tripletOrQuad()) {
      const bool terminal = mahjong::IsTerminalOrHonor(b.kind);
      if (id == "terminal_set_as_simple" && terminal) edit([&](mahjong::Block& x) { x.kind = simpleKind; });
      if (id == "simple_set_as_terminal" && !terminal) edit([](mahjong::Block& x) { x.kind = 0; });
      const bool ronTriplet = b.open && !b.melded;
      if ((id == "open_set_as_concealed" && b.open && !ronTriplet) ||
          (id == "ron_triplet_as_concealed" && ronTriplet)) {
        edit([](mahjong::Block& x) { x.open = false; });
      }
      if (id == "concealed_set_as_open" && !b.open) edit([](mahjong::Block& x) { x.open = true; });
      if (id == "kan_as_triplet" && b.type == BlockType::Quad)
        edit([](mahjong::Block& x) { x.type = BlockType::Triplet; });
    }
    if (b.type == BlockType::Pair && id == "pair_fu_forgotten") edit([&](mahjong::Block& x) { x.kind = simpleKind; });
  }
  auto recount = [&](auto f) { out.insert(Recount(d, f)); };
  const bool closed = d.hand.closed();
  if (id == "menzen_ron_forgotten" && closed && !d.hand.tsumo) {
    recount([](mahjong::Hand& h, mahjong::Reading&, bool& pinfu) { h.tsumo = true, pinfu = true; });
  }
  if (id == "tsumo_fu_forgotten" && d.hand.tsumo) recount([](mahjong::Hand&, mahjong::Reading&, bool& p) { p = true; });
  if (id == "pinfu_tsumo_fu_added" && d.hand.tsumo)
    recount([](mahjong::Hand&, mahjong::Reading&, bool& p) { p = false; });
  using mahjong::Wait;
  if (id == "wait_fu_forgotten" &&
      (s.reading.wait == Wait::Kanchan || s.reading.wait == Wait::Penchan || s.reading.wait == Wait::Tanki)) {
    recount([](mahjong::Hand&, mahjong::Reading& r, bool&) { r.wait = Wait::Ryanmen; });
  }
  if (id == "ryanmen_wait_fu_added" && s.reading.wait == Wait::Ryanmen) {
    recount([](mahjong::Hand&, mahjong::Reading& r, bool&) { r.wait = Wait::Kanchan; });
  }
  if (id == "fu_not_rounded" && s.fuTotal % 10 != 0) out.insert(s.fuTotal);
  if (id == "fu_rounded_down" && s.fuTotal % 10 != 0) out.insert(s.fuTotal - s.fuTotal % 10);
  if (id == "open_pinfu_not_30" && s.openPinfu) out.insert(20);
  return out;
}

/// Every han the mistake can give: one dora, ura-dora or red five fewer, one yaku
/// fewer, or an open hand's yaku at its closed han.
inline std::set<int> HanOfMistake(const generator::Dealt& d, const std::string& id) {
  std::set<int> out;
  for (const mahjong::Yaku& y : d.score.yaku) {
    const auto key = y.key();
    if ((id == "dora_missed" && key == "dora") || (id == "ura_dora_missed" && key == "uradora") ||
        (id == "red_five_missed" && key == "akadora")) {
      out.insert(d.score.han - 1);
    }
    if (id == "yaku_missed" && key != "dora" && key != "uradora" && key != "akadora") out.insert(d.score.han - y.han);
    if (id == "open_han_not_reduced" && !d.hand.closed()) {
      for (const mahjong::YakuDef& def : mahjong::YakuTable()) {
        if (def.id == y.id && def.openHan > 0) out.insert(d.score.han - def.openHan + def.closedHan);
      }
    }
  }
  out.erase(d.score.han);
  return out;
}

/// Every payment the mistake can give on a count of han and fu (0 fu for a yakuman),
/// base points, seat, win and honba: a fu or han mistake paid at its fu or han, or a
/// payment rule broken.
inline std::set<std::string> PaymentOfMistake(const generator::Dealt* d, int han, int fu, int base, bool dealer,
                                              bool tsumo, int honba, const std::string& id) {
  using drill::PaymentFigure;
  std::set<std::string> out;
  auto pay = [&](int b, bool de, bool ts, int hb) { out.insert(PaymentFigure(b, de, ts, hb).Typed()); };
  if (d && d->score.limit != mahjong::Limit::Yakuman) {
    for (int f : FuOfMistake(*d, id)) pay(mahjong::BasePoints(han, f, mahjong::Rules{}), dealer, tsumo, honba);
    for (int h : HanOfMistake(*d, id)) pay(mahjong::BasePoints(h, fu, mahjong::Rules{}), dealer, tsumo, honba);
  }
  if (id == "dealer_swapped") pay(base, !dealer, tsumo, honba);
  if (id == "ron_tsumo_swapped") pay(base, dealer, !tsumo, honba);
  if (id == "honba_forgotten" && honba > 0) pay(base, dealer, tsumo, 0);
  if (id == "tsumo_split_rounded_wrong" && tsumo) {
    auto up = [](int x) { return (x + 99) / 100 * 100; };
    auto down = [](int x) { return x / 100 * 100; };
    const int extra = 100 * honba;
    if (dealer) {
      out.insert(std::to_string(down(2 * base) + extra) + "オール");
    } else {
      out.insert(std::to_string(up(base) + extra) + "/" + std::to_string(2 * up(base) + extra));
      out.insert(std::to_string(down(base) + extra) + "/" + std::to_string(down(2 * base) + extra));
    }
  }
  if (han >= 1 && han <= 4 && fu > 0) {
    const int plain = fu * (1 << (han + 2));
    if (id == "mangan_missed" && plain > 2000) pay(plain, dealer, tsumo, honba);
    if (id == "kiriage_applied" && plain >= 1920 && plain < 2000) pay(2000, dealer, tsumo, honba);
  }
  return out;
}

}  // namespace drill_test
