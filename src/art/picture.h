#pragma once

#include <string>
#include <variant>
#include <vector>

#include "text/table.h"

// Pictures as data: a picture is a size and a list of blocks laid out from top to bottom.
// The renderer draws a picture the first time it is shown; content is testable as data.
namespace art {

/// A heading line, large and bold.
struct Heading {
  std::string text;  ///< the heading
};

/// Running text; "\n" starts a new line. Japanese line breaking is applied.
struct Paragraph {
  std::string text;  ///< the text
};

/// How a called meld lies on the table.
enum class MeldKind {
  Chi,        ///< run called from the left; its called tile lies sideways
  Pon,        ///< triplet called from another player; one tile sideways
  OpenKan,    ///< quad called from a discard; one tile sideways
  AddedKan,   ///< a pon upgraded to a quad; two tiles stacked sideways
  ClosedKan,  ///< concealed quad: the two end tiles face down
};

/// A called meld in a tile row.
struct Meld {
  MeldKind kind = MeldKind::Pon;  ///< how it was called
  std::string tiles;              ///< its tiles in notation, e.g. "345m", "7777z"
  int calledIndex = 0;            ///< which tile (0-based) lies sideways (ignored for ClosedKan)
};

/// A row of tiles: the concealed part, then the called melds, then the winning tile
/// standing a little apart. Tiles use the notation 123m456p789s1234567z, 0 = red five.
struct TileRow {
  std::string concealed;    ///< concealed tiles, e.g. "234m567p2347s11z"; may be empty
  std::vector<Meld> melds;  ///< called melds, drawn right of the concealed tiles
  std::string winning;      ///< the winning tile, drawn apart; empty for none
  std::string caption;      ///< optional text under the row
  /// The tiles as large as the room below the blocks above allows, for the last block of
  /// a picture: in one line, or in two where that makes them larger, broken between two
  /// suits of the concealed tiles or before the melds, so that no set is cut in two.
  bool fill = false;
};

/// A grid of text cells; the first row is a header when `header` is set.
struct Table {
  std::vector<std::vector<std::string>> rows;  ///< cells, row by row
  bool header = true;                          ///< first row drawn as a header
};

/// A highlighted box with a short message.
struct Callout {
  enum class Tone { Info, Point, Warning };
  std::string text;         ///< the message; "\n" starts a new line
  Tone tone = Tone::Point;  ///< Info: neutral, Point: key fact, Warning: common mistake
};

/// The word that opens a callout of this tone, drawn and read, so that the tone is never
/// told by its colour alone.
inline std::string_view ToneWord(Callout::Tone tone) {
  switch (tone) {
    case Callout::Tone::Info: return text::Get("picture.tone.info");
    case Callout::Tone::Point: return text::Get("picture.tone.point");
    case Callout::Tone::Warning: return text::Get("picture.tone.warning");
  }
  return "";
}

/// One line of a fu breakdown: what earns the fu, optionally shown with its tiles.
struct FuLine {
  std::string label;  ///< e.g. "副底", "暗刻（幺九牌）", "嵌張待ち"
  std::string tiles;  ///< optional tiles in notation, drawn small beside the label
  int fu = 0;         ///< fu for this line
};

/// A fu breakdown as a player writes it down: the lines, the total and its rounding;
/// or, for a limit hand, the reason its fu does not matter.
struct FuBreakdown {
  std::vector<FuLine> lines;  ///< the fu items in order
  int total = 0;              ///< the sum of the lines
  int rounded = 0;            ///< the total rounded up to ten (25 stays 25 for seven pairs)
  std::string note;           ///< shown under the total; for limit hands the whole message
};

/// Bars side by side over a common base line, as tall as their values against the
/// largest; the texts come with the block, so the drawing adds none of its own.
struct BarChart {
  std::vector<int> values;          ///< one bar each, left to right; negative counts as 0
  std::vector<std::string> labels;  ///< under the bars, one per bar; empty ones are not drawn
  std::string caption;              ///< above the bars on the left, e.g. "この30日の解答数"
  std::string scale;                ///< above the bars on the right, at the line of the largest value
  std::string summary;              ///< the chart said in words, for the reading layer
};

/// One block of a picture.
using Block = std::variant<Heading, Paragraph, TileRow, Table, Callout, FuBreakdown, BarChart>;

/// A picture: a name, a size in design pixels and its blocks from top to bottom.
struct Picture {
  std::string name;           ///< list and position, e.g. "lesson/27"
  int width = 1000;           ///< design pixels
  int height = 1000;          ///< design pixels
  std::vector<Block> blocks;  ///< drawn top to bottom
};

}  // namespace art
