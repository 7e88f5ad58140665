// Readings: the ways a complete hand splits into sets, with its wait.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mahjong/hand.h"

namespace mahjong {

enum class BlockType : std::uint8_t { Sequence, Triplet, Quad, Pair };

/// One part of a reading: a set or the pair.
struct Block {
  /// Sequence, triplet, quad or pair.
  BlockType type = BlockType::Pair;
  /// The kind of the block's lowest tile.
  int kind = 0;
  /// Called from a discard (chi, pon, open or added kan), or a concealed
  /// triplet completed by the winning discard; an open triplet for fu and
  /// for the concealed-triplet yaku.
  bool open = false;
  /// A meld (called set or closed kan) rather than concealed tiles.
  bool melded = false;

  bool set() const { return type != BlockType::Pair; }
  bool triplet_or_quad() const { return type == BlockType::Triplet || type == BlockType::Quad; }
  /// Whether any tile of the block is a terminal or an honour.
  bool has_terminal_or_honor() const;
  friend bool operator==(const Block&, const Block&) = default;
};

enum class Shape : std::uint8_t {
  Standard,         ///< four sets and a pair
  SevenPairs,       ///< chiitoitsu
  ThirteenOrphans,  ///< kokushi musou
};

enum class Wait : std::uint8_t {
  Ryanmen,       ///< two-sided sequence wait
  Kanchan,       ///< closed wait inside a sequence
  Penchan,       ///< edge wait (12 waiting on 3, 89 on 7)
  Shanpon,       ///< one of two pairs made a triplet
  Tanki,         ///< single wait on the pair
  ThirteenSided, ///< thirteen orphans waiting on all thirteen
};

/// One way of reading the hand, with where the winning tile went.
struct Reading {
  /// Which kind of complete hand this is.
  Shape shape = Shape::Standard;
  /// Standard: the four sets (melds first) and the pair last. Seven pairs:
  /// the seven pairs. Thirteen orphans: the one pair.
  std::vector<Block> blocks;
  /// The wait the winning tile completed.
  Wait wait = Wait::Tanki;
  /// Index in blocks of the block the winning tile completed, or -1.
  int win_block = -1;
};

/// The tiles of a block in notation (`123m`, `777z`, `5555p`, `99s`); red fives are
/// not told apart.
std::string ToString(const Block& block);

/// Every reading of a complete hand, each wait interpretation its own
/// reading; empty when the hand is not complete. The hand must be valid.
std::vector<Reading> FindReadings(const Hand& hand);

}  // namespace mahjong
