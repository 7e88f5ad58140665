#include "mahjong/reading.h"

#include <algorithm>
#include <array>

namespace mahjong {

namespace {

using Counts = std::array<int, kKinds>;

constexpr std::array<int, 13> kOrphans = {0, 8, 9, 17, 18, 26, 27, 28, 29, 30, 31, 32, 33};

// Splits the counted tiles into sets; each multiset of sets comes out once,
// because the lowest remaining tile must start the next set.
void Decompose(Counts& counts, std::vector<Block>& sets, std::vector<std::vector<Block>>& out) {
  int i = 0;
  while (i < kKinds && counts[i] == 0) ++i;
  if (i == kKinds) {
    out.push_back(sets);
    return;
  }
  if (counts[i] >= 3) {
    counts[i] -= 3;
    sets.push_back(Block{BlockType::Triplet, i, false, false});
    Decompose(counts, sets, out);
    sets.pop_back();
    counts[i] += 3;
  }
  if (!IsHonor(i) && NumberOf(i) <= 7 && counts[i + 1] > 0 && counts[i + 2] > 0) {
    --counts[i];
    --counts[i + 1];
    --counts[i + 2];
    sets.push_back(Block{BlockType::Sequence, i, false, false});
    Decompose(counts, sets, out);
    sets.pop_back();
    ++counts[i];
    ++counts[i + 1];
    ++counts[i + 2];
  }
}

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

bool Block::has_terminal_or_honor() const {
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

std::vector<Reading> FindReadings(const Hand& hand) {
  std::vector<Reading> readings;
  Counts counts{};
  for (const Tile& t : hand.concealed) ++counts[t.kind];
  const int win = hand.win.kind;

  std::vector<Block> melded;
  for (const Meld& m : hand.melds) {
    BlockType type = m.kan() ? BlockType::Quad : (m.type == MeldType::Chi ? BlockType::Sequence : BlockType::Triplet);
    melded.push_back(Block{type, m.kind(), m.open(), true});
  }

  // Four sets and a pair.
  for (int pair = 0; pair < kKinds; ++pair) {
    if (counts[pair] < 2) continue;
    counts[pair] -= 2;
    std::vector<std::vector<Block>> splits;
    std::vector<Block> sets;
    Decompose(counts, sets, splits);
    counts[pair] += 2;
    for (const std::vector<Block>& split : splits) {
      Reading base;
      base.shape = Shape::Standard;
      base.blocks = melded;
      base.blocks.insert(base.blocks.end(), split.begin(), split.end());
      base.blocks.push_back(Block{BlockType::Pair, pair, false, false});
      std::vector<std::pair<Block, Wait>> seen;
      for (std::size_t j = melded.size(); j < base.blocks.size(); ++j) {
        Wait wait{};
        if (!WaitIn(base.blocks[j], win, wait)) continue;
        const std::pair<Block, Wait> key{base.blocks[j], wait};
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        seen.push_back(key);
        Reading r = base;
        r.wait = wait;
        r.win_block = static_cast<int>(j);
        if (wait == Wait::Shanpon && !hand.tsumo) r.blocks[j].open = true;
        readings.push_back(std::move(r));
      }
    }
  }

  if (!hand.melds.empty()) return readings;

  // Seven different pairs.
  if (std::count(counts.begin(), counts.end(), 2) == 7) {
    Reading r;
    r.shape = Shape::SevenPairs;
    for (int k = 0; k < kKinds; ++k) {
      if (counts[k] != 2) continue;
      if (k == win) r.win_block = static_cast<int>(r.blocks.size());
      r.blocks.push_back(Block{BlockType::Pair, k, false, false});
    }
    r.wait = Wait::Tanki;
    readings.push_back(std::move(r));
  }

  // Thirteen orphans: one of each, one of them twice.
  const bool orphans = std::all_of(kOrphans.begin(), kOrphans.end(), [&](int k) { return counts[k] >= 1; });
  if (orphans && hand.concealed.size() == 14) {
    int pair = -1;
    bool only_orphans = true;
    for (int k = 0; k < kKinds; ++k) {
      if (counts[k] == 0) continue;
      if (!IsTerminalOrHonor(k) || counts[k] > 2) only_orphans = false;
      if (counts[k] == 2) pair = k;
    }
    if (only_orphans && pair >= 0) {
      Reading r;
      r.shape = Shape::ThirteenOrphans;
      r.blocks.push_back(Block{BlockType::Pair, pair, false, false});
      r.wait = pair == win ? Wait::ThirteenSided : Wait::Tanki;
      r.win_block = pair == win ? 0 : -1;
      readings.push_back(std::move(r));
    }
  }
  return readings;
}

}  // namespace mahjong
