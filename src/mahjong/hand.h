// A winning hand as it lies on the table, with the situation of the win.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "mahjong/tile.h"

namespace mahjong {

enum class Wind : std::uint8_t { East, South, West, North };

/// The honour kind of a wind (East is kEast).
constexpr int WindKind(Wind w) { return kEast + static_cast<int>(w); }

enum class MeldType : std::uint8_t {
  Chi,        ///< a called sequence
  Pon,        ///< a called triplet
  OpenKan,    ///< a quad called on a discard
  AddedKan,   ///< a called triplet made a quad with a drawn tile
  ClosedKan,  ///< a quad declared from the concealed tiles
};

/// A called set or a declared quad. Build it with MakeMeld, which checks it.
struct Meld {
  /// How the set was made.
  MeldType type = MeldType::Chi;
  /// Its tiles, sorted by kind: three, or four for a kan.
  std::vector<Tile> tiles;

  /// True for every meld but a closed kan.
  bool open() const { return type != MeldType::ClosedKan; }
  bool kan() const { return tiles.size() == 4; }
  /// The lowest kind of the meld.
  int kind() const { return tiles.front().kind; }
};

/// Checks and sorts the tiles of a meld; throws HandError if they do not
/// form it (a chi of three consecutive suited tiles, a pon of three alike,
/// a kan of four alike).
Meld MakeMeld(MeldType type, std::vector<Tile> tiles);
/// The same from notation (`345m`, `7777z`); throws ParseError or HandError.
Meld MakeMeld(MeldType type, std::string_view tiles);

/// Everything needed to score a win.
struct Hand {
  /// The concealed tiles, the winning tile included; 14 minus 3 per meld.
  std::vector<Tile> concealed;
  /// Calls and kans in the order they were made.
  std::vector<Meld> melds;
  /// The winning tile; its kind must be among the concealed tiles.
  Tile win;
  /// Won on a self-drawn tile; otherwise on a discard (ron).
  bool tsumo = false;
  /// Declared riichi.
  bool riichi = false;
  /// Declared riichi on the first uninterrupted turn (replaces riichi).
  bool doubleRiichi = false;
  /// Won within one uninterrupted turn of the riichi.
  bool ippatsu = false;
  /// Won by tsumo on the last tile of the wall.
  bool haitei = false;
  /// Won by ron on the last discard.
  bool houtei = false;
  /// Won by tsumo on the replacement tile after a kan.
  bool rinshan = false;
  /// Won by ron on a tile another player added to a kan.
  bool chankan = false;
  /// The dealer's win on the dealt hand.
  bool tenhou = false;
  /// A non-dealer's win on the first draw, before any call.
  bool chiihou = false;
  /// The winner's seat wind; East is the dealer.
  Wind seat = Wind::East;
  /// The round wind.
  Wind round = Wind::East;
  /// Dora indicators (the dora is the next tile).
  std::vector<Tile> doraIndicators;
  /// Ura-dora indicators, only with riichi.
  std::vector<Tile> uraIndicators;
  /// Counters on the table; each adds 300 points to the win.
  int honba = 0;

  /// No meld but closed kans.
  bool closed() const;
  bool dealer() const { return seat == Wind::East; }
};

/// Throws HandError when the hand cannot exist or its situation contradicts
/// itself (wrong tile count, a fifth copy, a missing winning tile, ippatsu
/// without riichi, haitei on a ron, rinshan without a kan, ...).
void Validate(const Hand& hand);

}  // namespace mahjong
