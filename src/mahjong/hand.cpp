/*
 * Builds melds and rejects winning hands that could not occur. Both meld checks share the same
 * steps: the tiles are sorted by kind, FaultOf classifies the problem and ThrowMeldFault turns it
 * into a HandError. MakeMeld sorts the vector it was given and keeps it, while CheckMeld works on
 * a stack copy, so a meld filled in by hand gets the same test. Validate goes from tiles to
 * situation, and its later steps rely on sizes, ranges and counts that the earlier ones have
 * established.
 */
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

// None means the tiles form the meld; the other values select the wording in ThrowMeldFault.
enum class MeldFault { None, Count, NotARun, NotAlike };

std::size_t MeldSize(MeldType type) { return (type == MeldType::Chi || type == MeldType::Pon) ? 3 : 4; }

// Why tiles sorted by kind do not form a meld of a type; nothing is allocated.
MeldFault FaultOf(MeldType type, const Tile* tiles, std::size_t n) {
  // The size is tested first because the code below reads tiles[0], and tiles[2] for a chi,
  // without further checks.
  if (n != MeldSize(type)) return MeldFault::Count;
  if (type == MeldType::Chi) {
    const int k = tiles[0].kind;
    // Consecutive kinds can cross a suit border: 9m 1p 2p are kinds 8, 9 and 10. Comparing the
    // suits of the first and last tile rules that out, and the middle tile then lies in the same
    // suit.
    const bool run =
        !IsHonor(k) && SuitOf(tiles[2].kind) == SuitOf(k) && tiles[1].kind == k + 1 && tiles[2].kind == k + 2;
    return run ? MeldFault::None : MeldFault::NotARun;
  }
  for (std::size_t i = 1; i < n; ++i) {
    if (tiles[i].kind != tiles[0].kind) return MeldFault::NotAlike;
  }
  return MeldFault::None;
}

// The message is built only here, once a meld is known to be bad.
[[noreturn]] void ThrowMeldFault(MeldType type, const Tile* tiles, std::size_t n, MeldFault fault) {
  const std::string what = std::string(MeldName(type)) + " " + ToString(std::vector<Tile>(tiles, tiles + n));
  const std::string want = std::to_string(MeldSize(type));
  switch (fault) {
    case MeldFault::Count:
      throw HandError("bad meld: " + what + " has " + std::to_string(n) + " tiles, a " + MeldName(type) + " has " +
                      want);
    case MeldFault::NotARun: throw HandError("bad meld: " + what + " is not three consecutive tiles of one suit");
    // Takes NotAlike. Each path must throw, as the function is declared [[noreturn]]; callers come
    // here only with a fault other than None.
    default: throw HandError("bad meld: " + what + " is not " + want + " identical tiles");
  }
}

// Sorts a few tiles by kind, keeping the order of equal kinds (so a red five stays
// where it was written); std::stable_sort would take a heap buffer.
void SortByKind(Tile* tiles, std::size_t n) {
  // Insertion sort: 5 4 3 becomes 4 5 3, then 3 4 5. With no tiles or one tile the loop does
  // nothing, so an empty meld reaches the size check unharmed.
  for (std::size_t i = 1; i < n; ++i) {
    for (std::size_t j = i; j > 0 && tiles[j].kind < tiles[j - 1].kind; --j) std::swap(tiles[j], tiles[j - 1]);
  }
}

}  // namespace

// Takes the tiles by value, so sorting leaves the caller's own vector alone. Error messages show
// the tiles in sorted order.
Meld MakeMeld(MeldType type, std::vector<Tile> tiles) {
  SortByKind(tiles.data(), tiles.size());
  const MeldFault fault = FaultOf(type, tiles.data(), tiles.size());
  if (fault != MeldFault::None) ThrowMeldFault(type, tiles.data(), tiles.size(), fault);
  return Meld{type, std::move(tiles)};
}

Meld MakeMeld(MeldType type, std::string_view tiles) { return MakeMeld(type, ParseTiles(tiles)); }

namespace {

// Checks a meld as it stands in a hand, without copying it to the heap.
void CheckMeld(const Meld& m) {
  const std::size_t n = m.tiles.size();
  // Must come before the copy, since the array holds only four tiles. FaultOf still checks the
  // exact size for the type, such as a pon with four tiles.
  if (n < 3 || n > 4) ThrowMeldFault(m.type, m.tiles.data(), n, MeldFault::Count);
  std::array<Tile, 4> sorted{};
  std::copy(m.tiles.begin(), m.tiles.end(), sorted.begin());
  SortByKind(sorted.data(), n);
  const MeldFault fault = FaultOf(m.type, sorted.data(), n);
  if (fault != MeldFault::None) ThrowMeldFault(m.type, sorted.data(), n, fault);
}

}  // namespace

// A hand without melds is closed too, because none_of is true for an empty range.
bool Hand::closed() const {
  return std::none_of(melds.begin(), melds.end(), [](const Meld& m) { return m.open(); });
}

void Validate(const Hand& hand) {
  if (hand.melds.size() > 4) throw HandError("impossible hand: more than four melds");
  // Copies per kind, first of the hand's tiles and later of the indicators as well. Red and plain
  // fives share a kind and so share a count.
  std::array<int, kKinds> count{};
  auto add = [&](const Tile& t) {
    // The range test precedes the other uses of the kind here, above all the index into count.
    if (t.kind < 0 || t.kind >= kKinds) throw HandError("impossible hand: tile kind out of range");
    if (t.red && (IsHonor(t.kind) || NumberOf(t.kind) != 5)) throw HandError("impossible hand: only fives can be red");
    ++count[t.kind];
  };
  for (const Meld& m : hand.melds) {
    CheckMeld(m);
    for (const Tile& t : m.tiles) add(t);
  }
  for (const Tile& t : hand.concealed) add(t);
  // A kan takes the place of three tiles like any other set, its fourth tile being extra. Two
  // melds leave 14 - 6 = 8 concealed tiles. The limit of four melds above keeps this unsigned
  // subtraction from wrapping; the least it gives is 2.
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
  const bool winInHand = std::any_of(hand.concealed.begin(), hand.concealed.end(), [&](const Tile& t) {
    // With a red winning five, a plain five in the hand is no match; with a plain one, either
    // matches.
    return t.kind == hand.win.kind && (t.red || !hand.win.red);
  });
  if (!winInHand) {
    throw HandError("impossible hand: winning tile " + ToString({hand.win}) + " is not among the concealed tiles");
  }
  // The indicators are tiles of their own, face up beside the wall: with the hand's
  // tiles they make at most four copies of a kind.
  for (const auto* list : {&hand.doraIndicators, &hand.uraIndicators}) {
    if (list->size() > 5) throw HandError("impossible hand: more than five dora indicators");
    for (const Tile& t : *list) {
      if (t.kind < 0 || t.kind >= kKinds) throw HandError("impossible hand: dora indicator out of range");
      // Counting goes on from the hand's own tiles. With three copies in the hand, a first
      // indicator of that kind is accepted as the fourth and a second one throws.
      if (++count[t.kind] > 4) {
        throw HandError("impossible hand: " + std::to_string(count[t.kind]) + " copies of " + KindToString(t.kind) +
                        " with the dora and ura-dora indicators");
      }
    }
  }
  if (hand.honba < 0) throw HandError("impossible hand: negative honba");

  // Either flag is enough for the checks below, so doubleRiichi does not need riichi set as well.
  const bool riichi = hand.riichi || hand.doubleRiichi;
  // Closed kans count here, so rinshan is allowed after one. CheckMeld has already tied four tiles
  // to the kan types.
  const bool hasKan = std::any_of(hand.melds.begin(), hand.melds.end(), [](const Meld& m) { return m.kan(); });
  // Closed kans do not open the hand and may stand beside riichi.
  if (riichi && !hand.closed()) throw HandError("impossible hand: riichi with an open meld");
  if (hand.ippatsu && !riichi) throw HandError("impossible hand: ippatsu without riichi");
  if (!hand.uraIndicators.empty() && !riichi) throw HandError("impossible hand: ura-dora without riichi");
  if (hand.haitei && !hand.tsumo) throw HandError("impossible hand: haitei is a win by tsumo");
  if (hand.houtei && hand.tsumo) throw HandError("impossible hand: houtei is a win by ron");
  if (hand.rinshan && !hand.tsumo) throw HandError("impossible hand: rinshan is a win by tsumo");
  if (hand.rinshan && !hasKan) throw HandError("impossible hand: rinshan without a kan");
  if (hand.rinshan && hand.haitei) throw HandError("impossible hand: rinshan and haitei together");
  if (hand.chankan && hand.tsumo) throw HandError("impossible hand: chankan is a win by ron");
  if (hand.chankan && hand.houtei) throw HandError("impossible hand: chankan and houtei together");
  if (hand.tenhou && hand.chiihou) throw HandError("impossible hand: tenhou and chiihou together");
  // Both are wins on untouched first tiles, hence no melds. Requiring tsumo also excludes houtei
  // and chankan, which were refused with tsumo above, and refusing riichi covers ippatsu, which
  // needs it.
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
