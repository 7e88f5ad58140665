#include "mahjong/hand.h"

#include <algorithm>
#include <array>
#include <string>

namespace mahjong {

namespace {

const char* MeldName(MeldType type) {
  switch (type) {
    case MeldType::Chi: return "chi";
    case MeldType::Pon: return "pon";
    case MeldType::OpenKan: return "kan";
    case MeldType::AddedKan: return "added kan";
    case MeldType::ClosedKan: return "closed kan";
  }
  return "meld";
}

bool AllSameKind(const std::vector<Tile>& tiles) {
  return std::all_of(tiles.begin(), tiles.end(), [&](const Tile& t) { return t.kind == tiles.front().kind; });
}

}  // namespace

Meld MakeMeld(MeldType type, std::vector<Tile> tiles) {
  std::stable_sort(tiles.begin(), tiles.end(), [](const Tile& a, const Tile& b) { return a.kind < b.kind; });
  const std::string what = std::string(MeldName(type)) + " " + ToString(tiles);
  const std::size_t want = (type == MeldType::Chi || type == MeldType::Pon) ? 3 : 4;
  if (tiles.size() != want) {
    throw HandError("bad meld: " + what + " has " + std::to_string(tiles.size()) + " tiles, a " + MeldName(type) +
                    " has " + std::to_string(want));
  }
  if (type == MeldType::Chi) {
    const int k = tiles[0].kind;
    if (IsHonor(k) || SuitOf(tiles[2].kind) != SuitOf(k) || tiles[1].kind != k + 1 || tiles[2].kind != k + 2) {
      throw HandError("bad meld: " + what + " is not three consecutive tiles of one suit");
    }
  } else if (!AllSameKind(tiles)) {
    throw HandError("bad meld: " + what + " is not " + std::to_string(want) + " identical tiles");
  }
  return Meld{type, std::move(tiles)};
}

Meld MakeMeld(MeldType type, std::string_view tiles) { return MakeMeld(type, ParseTiles(tiles)); }

bool Hand::closed() const {
  return std::none_of(melds.begin(), melds.end(), [](const Meld& m) { return m.open(); });
}

void Validate(const Hand& hand) {
  if (hand.melds.size() > 4) throw HandError("impossible hand: more than four melds");
  std::array<int, kKinds> count{};
  auto add = [&](const Tile& t) {
    if (t.kind < 0 || t.kind >= kKinds) throw HandError("impossible hand: tile kind out of range");
    if (t.red && (IsHonor(t.kind) || NumberOf(t.kind) != 5)) throw HandError("impossible hand: only fives can be red");
    ++count[t.kind];
  };
  for (const Meld& m : hand.melds) {
    MakeMeld(m.type, m.tiles);  // throws for a meld that is not one
    for (const Tile& t : m.tiles) add(t);
  }
  for (const Tile& t : hand.concealed) add(t);
  const std::size_t want = 14 - 3 * hand.melds.size();
  if (hand.concealed.size() != want) {
    throw HandError("impossible hand: " + std::to_string(hand.concealed.size()) + " concealed tiles, expected " +
                    std::to_string(want) + " with " + std::to_string(hand.melds.size()) + " meld(s)");
  }
  for (int k = 0; k < kKinds; ++k) {
    if (count[k] > 4) throw HandError("impossible hand: " + std::to_string(count[k]) + " copies of " + KindToString(k));
  }
  if (hand.win.kind < 0 || hand.win.kind >= kKinds) throw HandError("impossible hand: winning tile out of range");
  // A red winning tile must be a red tile of the hand; a plain one may stand for either.
  const bool win_in_hand = std::any_of(hand.concealed.begin(), hand.concealed.end(), [&](const Tile& t) {
    return t.kind == hand.win.kind && (t.red || !hand.win.red);
  });
  if (!win_in_hand) {
    throw HandError("impossible hand: winning tile " + ToString({hand.win}) + " is not among the concealed tiles");
  }
  for (const auto* list : {&hand.dora_indicators, &hand.ura_indicators}) {
    if (list->size() > 5) throw HandError("impossible hand: more than five dora indicators");
    for (const Tile& t : *list) {
      if (t.kind < 0 || t.kind >= kKinds) throw HandError("impossible hand: dora indicator out of range");
    }
  }
  if (hand.honba < 0) throw HandError("impossible hand: negative honba");

  const bool riichi = hand.riichi || hand.double_riichi;
  const bool has_kan = std::any_of(hand.melds.begin(), hand.melds.end(), [](const Meld& m) { return m.kan(); });
  if (riichi && !hand.closed()) throw HandError("impossible hand: riichi with an open meld");
  if (hand.ippatsu && !riichi) throw HandError("impossible hand: ippatsu without riichi");
  if (!hand.ura_indicators.empty() && !riichi) throw HandError("impossible hand: ura-dora without riichi");
  if (hand.haitei && !hand.tsumo) throw HandError("impossible hand: haitei is a win by tsumo");
  if (hand.houtei && hand.tsumo) throw HandError("impossible hand: houtei is a win by ron");
  if (hand.rinshan && !hand.tsumo) throw HandError("impossible hand: rinshan is a win by tsumo");
  if (hand.rinshan && !has_kan) throw HandError("impossible hand: rinshan without a kan");
  if (hand.rinshan && hand.haitei) throw HandError("impossible hand: rinshan and haitei together");
  if (hand.chankan && hand.tsumo) throw HandError("impossible hand: chankan is a win by ron");
  if (hand.chankan && hand.houtei) throw HandError("impossible hand: chankan and houtei together");
  if (hand.tenhou && hand.chiihou) throw HandError("impossible hand: tenhou and chiihou together");
  if (hand.tenhou || hand.chiihou) {
    const char* name = hand.tenhou ? "tenhou" : "chiihou";
    if (hand.tenhou && !hand.dealer()) throw HandError("impossible hand: tenhou is the dealer's win");
    if (hand.chiihou && hand.dealer()) throw HandError("impossible hand: chiihou is a non-dealer's win");
    if (!hand.tsumo) throw HandError(std::string("impossible hand: ") + name + " is a win by tsumo");
    if (!hand.melds.empty()) throw HandError(std::string("impossible hand: ") + name + " with a meld");
    if (riichi || hand.haitei || hand.rinshan) {
      throw HandError(std::string("impossible hand: ") + name + " with riichi, haitei or rinshan");
    }
  }
}

}  // namespace mahjong
