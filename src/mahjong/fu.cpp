/*
 * Counts the fu of one reading as a list of items and rounds their sum. CountFu appends in a fixed
 * order, base, win method, sets, pair, then wait, through one lambda that also adds to the total,
 * so list and total agree. Seven pairs and thirteen orphans leave early with fixed results. The
 * table that gives a kind its group and text id is indexed by enum value.
 */
#include "mahjong/fu.h"

namespace mahjong {

namespace {

struct FuNames {
  FuKind kind;
  FuGroup group;
  std::string_view key;
};

// In FuKind order.
constexpr FuNames kNames[] = {
    {FuKind::Base, FuGroup::Base, "base"},
    {FuKind::MenzenRon, FuGroup::WinMethod, "menzen_ron"},
    {FuKind::Tsumo, FuGroup::WinMethod, "tsumo"},
    {FuKind::MinkouSimple, FuGroup::Set, "minkou_simple"},
    {FuKind::MinkouTerminal, FuGroup::Set, "minkou_terminal"},
    {FuKind::AnkouSimple, FuGroup::Set, "ankou_simple"},
    {FuKind::AnkouTerminal, FuGroup::Set, "ankou_terminal"},
    {FuKind::MinkanSimple, FuGroup::Set, "minkan_simple"},
    {FuKind::MinkanTerminal, FuGroup::Set, "minkan_terminal"},
    {FuKind::AnkanSimple, FuGroup::Set, "ankan_simple"},
    {FuKind::AnkanTerminal, FuGroup::Set, "ankan_terminal"},
    {FuKind::PairDragon, FuGroup::Pair, "pair_dragon"},
    {FuKind::PairSeatWind, FuGroup::Pair, "pair_seat_wind"},
    {FuKind::PairRoundWind, FuGroup::Pair, "pair_round_wind"},
    {FuKind::PairDoubleWind, FuGroup::Pair, "pair_double_wind"},
    {FuKind::Kanchan, FuGroup::Wait, "kanchan"},
    {FuKind::Penchan, FuGroup::Wait, "penchan"},
    {FuKind::Tanki, FuGroup::Wait, "tanki"},
    {FuKind::OpenPinfu, FuGroup::OpenPinfu, "open_pinfu"},
    {FuKind::Chiitoitsu, FuGroup::SevenPairs, "chiitoitsu"},
};
// Catches a kind added without a row, but not rows in the wrong order: NamesOf never looks at the
// kind column.
static_assert(std::size(kNames) == kFuKindCount);

const FuNames& NamesOf(FuKind kind) { return kNames[static_cast<int>(kind)]; }

// The kind and fu of a triplet or quad.
FuItem SetItem(const Block& b, int index) {
  const bool terminal = IsTerminalOrHonor(b.kind);
  const bool quad = b.type == BlockType::Quad;
  // Kinds run open before concealed, simple before terminal, within triplets and quads.
  const int offset = (quad ? 4 : 0) + (b.open ? 0 : 2) + (terminal ? 1 : 0);
  // Starts from the open simple set and doubles for concealed, then for terminal or honour. A
  // concealed triplet of 1s goes 2, 4, 8 with offset 0 + 2 + 1 = 3, AnkouTerminal; a closed quad
  // of honours goes 8, 16, 32 with offset 7, AnkanTerminal.
  int fu = quad ? 8 : 2;
  if (!b.open) fu *= 2;
  if (terminal) fu *= 2;
  // Lands on the right kind only while the eight set kinds stay adjacent in FuKind, starting at
  // MinkouSimple.
  return MakeFuItem(static_cast<FuKind>(static_cast<int>(FuKind::MinkouSimple) + offset), fu, index);
}

}  // namespace

FuGroup GroupOf(FuKind kind) { return NamesOf(kind).group; }
std::string_view FuKey(FuKind kind) { return NamesOf(kind).key; }
FuItem MakeFuItem(FuKind kind, int fu, int block) { return FuItem{kind, fu, block}; }

FuResult CountFu(const Hand& hand, const Rules& rules, const Reading& reading, bool pinfu) {
  FuResult r;
  auto add = [&](FuItem item) {
    r.items.push_back(item);
    r.total += item.fu;
  };
  if (reading.shape == Shape::ThirteenOrphans) return r;
  if (reading.shape == Shape::SevenPairs) {
    // Returns before the general rounding, which would turn 25 into 30.
    add(MakeFuItem(FuKind::Chiitoitsu, 25));
    r.rounded = 25;
    return r;
  }

  const bool closed = hand.closed();
  add(MakeFuItem(FuKind::Base, 20));
  if (closed && !hand.tsumo) add(MakeFuItem(FuKind::MenzenRon, 10));
  if (hand.tsumo && !pinfu) add(MakeFuItem(FuKind::Tsumo, 2));
  for (std::size_t i = 0; i < reading.blocks.size(); ++i) {
    const Block& b = reading.blocks[i];
    if (b.tripletOrQuad()) add(SetItem(b, static_cast<int>(i)));
  }
  for (std::size_t i = 0; i < reading.blocks.size(); ++i) {
    const Block& b = reading.blocks[i];
    if (b.type != BlockType::Pair) continue;
    const int index = static_cast<int>(i);
    const bool seat = b.kind == WindKind(hand.seat);
    const bool round = b.kind == WindKind(hand.round);
    // Tested first so that a double wind gives one item at the rule's value, not two. The list
    // holds eight items, which leaves room for a single pair item beside four sets and the wait.
    if (seat && round) {
      add(MakeFuItem(FuKind::PairDoubleWind, rules.doubleWindPairFu, index));
    } else if (seat) {
      add(MakeFuItem(FuKind::PairSeatWind, 2, index));
    } else if (round) {
      add(MakeFuItem(FuKind::PairRoundWind, 2, index));
    } else if (IsDragon(b.kind)) {
      add(MakeFuItem(FuKind::PairDragon, 2, index));
    }
  }
  switch (reading.wait) {
    case Wait::Kanchan: add(MakeFuItem(FuKind::Kanchan, 2, reading.winBlock)); break;
    case Wait::Penchan: add(MakeFuItem(FuKind::Penchan, 2, reading.winBlock)); break;
    case Wait::Tanki: add(MakeFuItem(FuKind::Tanki, 2, reading.winBlock)); break;
    default: break;
  }
  // Integer division rounds up to ten: 32 gives 41 / 10 * 10 = 40, while 30 gives 39 / 10 * 10 and
  // stays 30.
  r.rounded = (r.total + 9) / 10 * 10;
  // An open hand with nothing but the base (a ron: a tsumo has its 2 fu) is scored
  // as 30 fu. It is a rule on the total, not an item that adds to the others.
  if (!closed && r.total == 20) {
    r.openPinfu = true;
    r.rounded = 30;
  }
  return r;
}

}  // namespace mahjong
