/*
 * Finds the ways a complete hand can be read and passes each to a callback. VisitReadings loads
 * the concealed tiles into counts and the melds into the current reading, then tries each possible
 * pair. Decompose splits what remains into sets by backtracking, and Emit reports a full split
 * once for each distinct place of the winning tile. Counts and blocks are shared by the whole
 * recursion, so each step must undo its changes before the next is tried. Seven pairs and thirteen
 * orphans are tested last, from the restored counts.
 */
#include "mahjong/reading.h"

#include <algorithm>
#include <array>

namespace mahjong {

namespace {

using Counts = std::array<int, kKinds>;

constexpr std::array<int, 13> kOrphans = {0, 8, 9, 17, 18, 26, 27, 28, 29, 30, 31, 32, 33};

// The wait the winning tile makes in a concealed block, if it is in it.
bool WaitIn(const Block& b, int win, Wait& wait) {
  switch (b.type) {
    case BlockType::Pair:
      if (b.kind != win) return false;
      wait = Wait::Tanki;
      return true;
    case BlockType::Triplet:
      if (b.kind != win) return false;
      wait = Wait::Shanpon;
      return true;
    case BlockType::Sequence: {
      // Position of the winning tile in the run. In 789 a winning 7 (position 0) and in 123 a
      // winning 3 (position 2) are edge waits; the same positions in 456 are two-sided.
      const int pos = win - b.kind;
      if (pos < 0 || pos > 2) return false;
      if (pos == 1) {
        wait = Wait::Kanchan;
      } else if ((pos == 0 && NumberOf(b.kind) == 7) || (pos == 2 && NumberOf(b.kind) == 1)) {
        wait = Wait::Penchan;
      } else {
        wait = Wait::Ryanmen;
      }
      return true;
    }
    case BlockType::Quad: return false;
  }
  return false;
}

}  // namespace

bool Block::hasTerminalOrHonor() const {
  // A run holds a 1 only when it starts at 1, and a 9 only when it starts at 7.
  if (type == BlockType::Sequence) return NumberOf(kind) == 1 || NumberOf(kind) == 7;
  return IsTerminalOrHonor(kind);
}

std::string ToString(const Block& block) {
  std::vector<Tile> tiles;
  switch (block.type) {
    case BlockType::Sequence:
      for (int i = 0; i < 3; ++i) tiles.push_back(Tile{block.kind + i, false});
      break;
    case BlockType::Triplet: tiles.assign(3, Tile{block.kind, false}); break;
    case BlockType::Quad: tiles.assign(4, Tile{block.kind, false}); break;
    case BlockType::Pair: tiles.assign(2, Tile{block.kind, false}); break;
  }
  return ToString(tiles);
}

namespace {

using Visit = void (*)(void*, const Reading&);

// One search for readings: the concealed tile counts, the melded blocks, and where
// the readings go.
struct Search {
  Counts counts{};
  int win = 0;
  bool tsumo = false;
  Reading current;  // the melds, then the sets found so far
  Visit visit = nullptr;
  void* context = nullptr;

  // Emits one reading per distinct place of the winning tile in a full split.
  void Emit(int pair) {
    // The pair goes in after the sets, so it is last in the reading and is also tried as a tanki
    // wait.
    current.blocks.push_back(Block{BlockType::Pair, pair, false, false});
    FixedVector<std::pair<Block, Wait>, kMaxBlocks> seen;
    const std::size_t firstConcealed = melds;
    for (std::size_t j = firstConcealed; j < current.blocks.size(); ++j) {
      Wait wait{};
      if (!WaitIn(current.blocks[j], win, wait)) continue;
      // Equal blocks with the same wait give the same reading. With 123 123 won on 3, only the
      // first run is reported.
      const std::pair<Block, Wait> key{current.blocks[j], wait};
      if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
      seen.push_back(key);
      Reading r = current;
      r.wait = wait;
      r.winBlock = static_cast<int>(j);
      // A triplet finished by a discard counts as open. Only the copy is marked, because in
      // another reading of this split the same triplet is still concealed.
      if (wait == Wait::Shanpon && !tsumo) r.blocks[j].open = true;
      visit(context, r);
    }
    current.blocks.pop_back();
  }

  // Splits the counted tiles into sets; each multiset of sets comes out once,
  // because the lowest remaining tile must start the next set.
  void Decompose(int pair, int from) {
    // Kinds below from are already used up, so the scan need not restart at 0.
    int i = from;
    while (i < kKinds && counts[i] == 0) ++i;
    if (i == kKinds) {
      Emit(pair);
      return;
    }
    // Both branches are explored, not just the first that fits: 111222333 comes out as three
    // triplets and again as 123 three times.
    if (counts[i] >= 3) {
      counts[i] -= 3;
      current.blocks.push_back(Block{BlockType::Triplet, i, false, false});
      Decompose(pair, i);
      current.blocks.pop_back();
      counts[i] += 3;
    }
    // The limit of 7 keeps the run inside its suit, and with the honour test keeps i + 2 inside
    // the array.
    if (!IsHonor(i) && NumberOf(i) <= 7 && counts[i + 1] > 0 && counts[i + 2] > 0) {
      --counts[i];
      --counts[i + 1];
      --counts[i + 2];
      current.blocks.push_back(Block{BlockType::Sequence, i, false, false});
      Decompose(pair, i);
      current.blocks.pop_back();
      ++counts[i];
      ++counts[i + 1];
      ++counts[i + 2];
    }
  }

  // Number of melded blocks at the front of current. Emit starts after them, since the winning
  // tile is never part of a meld.
  std::size_t melds = 0;
};

}  // namespace

void VisitReadings(const Hand& hand, Visit visit, void* context) {
  Search search;
  for (const Tile& t : hand.concealed) ++search.counts[t.kind];
  search.win = hand.win.kind;
  search.tsumo = hand.tsumo;
  search.visit = visit;
  search.context = context;
  search.current.shape = Shape::Standard;
  for (const Meld& m : hand.melds) {
    // A closed kan becomes a quad that is melded but not open.
    BlockType type = m.kan() ? BlockType::Quad : (m.type == MeldType::Chi ? BlockType::Sequence : BlockType::Triplet);
    search.current.blocks.push_back(Block{type, m.kind(), m.open(), true});
  }
  search.melds = hand.melds.size();
  Counts& counts = search.counts;
  const int win = hand.win.kind;

  // Four sets and a pair.
  for (int pair = 0; pair < kKinds; ++pair) {
    if (counts[pair] < 2) continue;
    counts[pair] -= 2;
    search.Decompose(pair, 0);
    counts[pair] += 2;
  }

  if (!hand.melds.empty()) return;

  // Seven different pairs.
  if (std::count(counts.begin(), counts.end(), 2) == 7) {
    Reading r;
    r.shape = Shape::SevenPairs;
    for (int k = 0; k < kKinds; ++k) {
      if (counts[k] != 2) continue;
      if (k == win) r.winBlock = static_cast<int>(r.blocks.size());
      r.blocks.push_back(Block{BlockType::Pair, k, false, false});
    }
    r.wait = Wait::Tanki;
    visit(context, r);
  }

  // Thirteen orphans: one of each, one of them twice.
  const bool orphans = std::all_of(kOrphans.begin(), kOrphans.end(), [&](int k) { return counts[k] >= 1; });
  // With all thirteen kinds present, 14 tiles leave one extra. It must double an orphan; a simple
  // tile clears onlyOrphans.
  if (orphans && hand.concealed.size() == 14) {
    int pair = -1;
    bool onlyOrphans = true;
    for (int k = 0; k < kKinds; ++k) {
      if (counts[k] == 0) continue;
      if (!IsTerminalOrHonor(k) || counts[k] > 2) onlyOrphans = false;
      if (counts[k] == 2) pair = k;
    }
    if (onlyOrphans && pair >= 0) {
      Reading r;
      r.shape = Shape::ThirteenOrphans;
      r.blocks.push_back(Block{BlockType::Pair, pair, false, false});
      // If the winning tile made the pair, the hand held one of each before and waited on all
      // thirteen. Otherwise it filled a missing single, which has no block, so winBlock is -1.
      r.wait = pair == win ? Wait::ThirteenSided : Wait::Tanki;
      r.winBlock = pair == win ? 0 : -1;
      visit(context, r);
    }
  }
}

std::vector<Reading> FindReadings(const Hand& hand) {
  std::vector<Reading> readings;
  // Each reading is copied, as the one passed in does not outlive the call.
  ForEachReading(hand, [&](const Reading& r) { readings.push_back(r); });
  return readings;
}

}  // namespace mahjong
