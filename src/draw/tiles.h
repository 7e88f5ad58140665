#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "art/picture.h"
#include "draw/painter.h"

// Mahjong tiles drawn with the painter: the tile notation as the pictures write it, single
// tiles in any pose, and whole tile rows with their called melds and the winning tile.
namespace draw {

/// One tile of the notation: a suit letter and a number. 'm', 'p', 's' take 1 to 9, with
/// 0 for the red five; 'z' takes 1 to 7 (東南西北白發中).
struct Tile {
  char suit = 'm';  ///< 'm' manzu, 'p' pinzu, 's' souzu, 'z' honours
  int number = 1;   ///< 0 (red five) to 9; 1 to 7 for honours

  bool red() const { return number == 0; }
  /// The number as played: a red five is a five.
  int rank() const { return number == 0 ? 5 : number; }
  friend bool operator==(const Tile&, const Tile&) = default;
};

/// Parses tile notation such as "123m0p77z" with the scoring engine's parser. Returns
/// false and says why in `error` (`bad tile notation "<notation>": <reason>`) for anything
/// else: an unknown character, a digit that the suit does not have (8z, 0z), digits
/// without a suit letter at the end, a suit letter without digits. An empty string is an
/// empty list.
bool ParseTiles(std::string_view notation, std::vector<Tile>& out, std::string& error);

/// How a tile lies.
enum class TilePose {
  Upright,   ///< standing, face up
  Sideways,  ///< turned a quarter to the left, face up (a called tile)
  FaceDown,  ///< standing, showing its back
};

/// Width of an upright tile and its height, as multiples of the tile width.
inline constexpr double kTileAspect = 1.36;

/// Draws one tile with its top-left corner at (x, y). `width` is the upright tile's
/// width; a sideways tile takes kTileAspect × width across and width down.
void DrawTile(Painter& p, double x, double y, double width, const Tile& tile, TilePose pose);

/// A laid-out tile row: every tile with its place, in row units of one tile width.
struct TileRowLayout {
  struct Placed {
    Tile tile;
    TilePose pose = TilePose::Upright;
    double x = 0.0;  ///< left edge, in tile widths
    double y = 0.0;  ///< top edge below the row's top, in tile widths
  };
  std::vector<Placed> tiles;
  double width = 0.0;   ///< in tile widths
  double height = 0.0;  ///< in tile widths
};

/// Lays out a tile row: the concealed tiles, a gap, the melds (each called tile sideways,
/// an added kan's two tiles stacked sideways, a closed kan's end tiles face down), then
/// the winning tile a little apart. Returns false with a reason for bad notation, a meld
/// with the wrong number of tiles or a called index outside the meld.
bool LayoutTileRow(const art::TileRow& row, TileRowLayout& out, std::string& error);

/// Draws a laid-out row with its top-left at (x, y), tiles `tileWidth` wide.
void DrawTileRow(Painter& p, double x, double y, double tileWidth, const TileRowLayout& layout);

}  // namespace draw
