// Readings: the ways a complete hand splits into sets, with its wait.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "mahjong/fixed_vector.h"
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
  bool tripletOrQuad() const { return type == BlockType::Triplet || type == BlockType::Quad; }
  /// Whether any tile of the block is a terminal or an honour.
  bool hasTerminalOrHonor() const;
  friend bool operator==(const Block&, const Block&) = default;
};

enum class Shape : std::uint8_t {
  Standard,         ///< four sets and a pair
  SevenPairs,       ///< chiitoitsu
  ThirteenOrphans,  ///< kokushi musou
};

enum class Wait : std::uint8_t {
  Ryanmen,        ///< two-sided sequence wait
  Kanchan,        ///< closed wait inside a sequence
  Penchan,        ///< edge wait (12 waiting on 3, 89 on 7)
  Shanpon,        ///< one of two pairs made a triplet
  Tanki,          ///< single wait on the pair
  ThirteenSided,  ///< thirteen orphans waiting on all thirteen
};

/// Most blocks a reading has (seven pairs).
inline constexpr std::size_t kMaxBlocks = 7;

/// One way of reading the hand, with where the winning tile went.
struct Reading {
  /// Which kind of complete hand this is.
  Shape shape = Shape::Standard;
  /// Standard: the four sets (melds first) and the pair last. Seven pairs:
  /// the seven pairs. Thirteen orphans: the one pair.
  FixedVector<Block, kMaxBlocks> blocks;
  /// The wait the winning tile completed.
  Wait wait = Wait::Tanki;
  /// Index in blocks of the block the winning tile completed, or -1.
  int winBlock = -1;
};

/// The tiles of a block in notation (`123m`, `777z`, `5555p`, `99s`); red fives are
/// not told apart.
std::string ToString(const Block& block);

/// Calls visit(context, reading) for every reading of a complete hand, each wait
/// interpretation its own reading; never when the hand is not complete. The hand must
/// be valid. The reading passed lives only for the call.
void VisitReadings(const Hand& hand, void (*visit)(void* context, const Reading& reading), void* context);

/// The same with any callable taking a const Reading&.
template <typename F>
void ForEachReading(const Hand& hand, F&& visit) {
  using Visitor = std::remove_reference_t<F>;
  VisitReadings(
      hand, [](void* context, const Reading& reading) { (*static_cast<Visitor*>(context))(reading); },
      const_cast<void*>(static_cast<const void*>(&visit)));
}

/// Every reading, collected (for tests and tools; the scorer visits them instead).
std::vector<Reading> FindReadings(const Hand& hand);

}  // namespace mahjong
