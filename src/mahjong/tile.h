// Tiles: the 34 kinds, red fives and the usual string notation.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

/// Base of every error the scoring engine raises; what() is one line.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A tile string that does not follow the notation (`123m456p0s11z`).
class ParseError : public Error {
 public:
  using Error::Error;
};

/// A hand that cannot exist: a fifth copy, a meld that is not a meld,
/// a winning tile missing from the hand, a contradictory situation.
class HandError : public Error {
 public:
  using Error::Error;
};

enum class Suit : std::uint8_t { Man, Pin, Sou, Honor };

/// Number of distinct tile kinds.
inline constexpr int kKinds = 34;

/// Kind indices: 0-8 characters 1-9, 9-17 circles, 18-26 bamboo,
/// 27-30 East South West North, 31-33 White Green Red.
inline constexpr int kEast = 27;
inline constexpr int kSouth = 28;
inline constexpr int kWest = 29;
inline constexpr int kNorth = 30;
inline constexpr int kHaku = 31;
inline constexpr int kHatsu = 32;
inline constexpr int kChun = 33;

/// One physical tile.
struct Tile {
  /// The kind, 0 to 33 (see kEast and friends for the honours).
  int kind = 0;
  /// A red five (written `0`); only for fives of the three suits.
  bool red = false;

  friend bool operator==(const Tile&, const Tile&) = default;
};

constexpr Suit SuitOf(int kind) { return kind >= 27 ? Suit::Honor : static_cast<Suit>(kind / 9); }
/// 1-9 for suited kinds, 1-7 for honours (East … Red).
constexpr int NumberOf(int kind) { return kind >= 27 ? kind - 26 : kind % 9 + 1; }
constexpr bool IsHonor(int kind) { return kind >= 27; }
constexpr bool IsTerminal(int kind) { return kind < 27 && (kind % 9 == 0 || kind % 9 == 8); }
constexpr bool IsTerminalOrHonor(int kind) { return IsHonor(kind) || IsTerminal(kind); }
constexpr bool IsSimple(int kind) { return !IsTerminalOrHonor(kind); }
constexpr bool IsWind(int kind) { return kind >= kEast && kind <= kNorth; }
constexpr bool IsDragon(int kind) { return kind >= kHaku; }
/// Tiles of all green: 2 3 4 6 8 bamboo and Green.
constexpr bool IsGreen(int kind) {
  return kind == kHatsu || kind == 19 || kind == 20 || kind == 21 || kind == 23 || kind == 25;
}
/// The dora shown by an indicator: the next tile of its group, wrapping around.
constexpr int DoraFromIndicator(int kind) {
  if (kind < 27) return kind / 9 * 9 + (kind % 9 + 1) % 9;
  if (kind <= kNorth) return kEast + (kind - kEast + 1) % 4;
  return kHaku + (kind - kHaku + 1) % 3;
}

/// Parses tiles such as `234m0p11z` (digits before their suit letter).
/// Throws ParseError with a one-line message for anything else.
std::vector<Tile> ParseTiles(std::string_view text);
/// The same into `into` (replaced; its storage is reused).
void ParseTilesInto(std::string_view text, std::vector<Tile>& into);
/// Parses exactly one tile (`5p`, `0s`, `7z`).
Tile ParseTile(std::string_view text);
/// Writes tiles in the same notation, grouping runs of one suit (`123m45p`).
std::string ToString(const std::vector<Tile>& tiles);
/// Writes one kind (`5m`, `1z`).
std::string KindToString(int kind);

}  // namespace mahjong
