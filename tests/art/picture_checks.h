#pragma once

// Checks on picture descriptions shared by the picture tests: tile rows that can lie on a
// table, text lines that fit their block, and blocks that fit their card.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "art/picture.h"
#include "draw/tiles.h"
#include "mahjong/hand.h"
#include "mahjong/reading.h"
#include "mahjong/tile.h"

namespace picture_checks {

// ---- text widths --------------------------------------------------------------------

/// Width of a text in half-width units: ASCII and half-width katakana count 1, every other
/// character 2. Returns -1 for malformed UTF-8.
inline int TextUnits(std::string_view text) {
  int units = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    char32_t code = lead;
    if (lead < 0x80) {
      extra = 0;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, code = lead & 0x07;
    } else {
      return -1;
    }
    if (i + extra >= text.size() && extra > 0) return -1;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return -1;
      code = (code << 6) | (next & 0x3F);
    }
    units += (code < 0x80 || (code >= 0xFF61 && code <= 0xFF9F)) ? 1 : 2;
    i += 1 + extra;
  }
  return units;
}

/// The lines of a text, split at "\n".
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

/// Drawn lines of a text whose lines wrap at `units`.
inline int WrappedLines(const std::string& text, int units) {
  int n = 0;
  for (const std::string& line : Lines(text)) {
    n += std::max(1, (std::max(0, TextUnits(line)) + units - 1) / units);
  }
  return n;
}

/// What is wrong with the lines of a text that may be `units` wide, or "": an empty text,
/// malformed UTF-8, a line too long.
inline std::string CheckLines(const std::string& what, const std::string& text, int units) {
  if (text.empty()) return what + " is empty";
  for (const std::string& line : Lines(text)) {
    const int w = TextUnits(line);
    if (w < 0) return what + " is not valid UTF-8";
    if (w > units) {
      return what + " line too long (" + std::to_string(w) + " units > " + std::to_string(units) + "): " + line;
    }
  }
  return "";
}

// ---- tile rows ----------------------------------------------------------------------

/// Parses tile notation with the engine's parser; returns the reason it fails, or "".
/// An empty string is no tiles.
inline std::string ParseTiles(std::string_view notation, std::vector<mahjong::Tile>& out) {
  out.clear();
  if (notation.empty()) return "";
  try {
    out = mahjong::ParseTiles(notation);
  } catch (const mahjong::ParseError& e) {
    return e.what();
  }
  return "";
}

inline mahjong::MeldType MeldTypeOf(art::MeldKind kind) {
  switch (kind) {
    case art::MeldKind::Chi: return mahjong::MeldType::Chi;
    case art::MeldKind::Pon: return mahjong::MeldType::Pon;
    case art::MeldKind::OpenKan: return mahjong::MeldType::OpenKan;
    case art::MeldKind::AddedKan: return mahjong::MeldType::AddedKan;
    case art::MeldKind::ClosedKan: return mahjong::MeldType::ClosedKan;
  }
  return mahjong::MeldType::Chi;
}

/// Most concealed tiles a row shows, and most tiles drawn in one row (a quad counts four).
inline constexpr int kMaxConcealedTiles = 14;
inline constexpr int kMaxRowTiles = 15;

/// What is wrong with a tile row, or "": every string parses, the winning tile is one
/// tile, each meld has the shape of its kind and a called tile inside it, no kind shows
/// more than four copies, the row is not too long, and a row whose tiles make fourteen
/// (a quad counting three) with a winning tile is a complete hand. With `wholeHand`, a
/// row with a winning tile must make fourteen.
inline std::string TileRowError(const art::TileRow& row, bool wholeHand = false) {
  std::vector<mahjong::Tile> concealed, winning;
  if (std::string e = ParseTiles(row.concealed, concealed); !e.empty()) return e;
  if (std::string e = ParseTiles(row.winning, winning); !e.empty()) return e;
  if (winning.size() > 1) return "winning tile \"" + row.winning + "\" is not one tile";
  if (concealed.empty() && row.melds.empty()) return "empty tile row";
  if (static_cast<int>(concealed.size()) > kMaxConcealedTiles) return "more than 14 concealed tiles";
  if (row.melds.size() > 4) return "more than four melds";

  std::vector<int> copies(mahjong::kKinds, 0);
  for (const mahjong::Tile& t : concealed) ++copies[t.kind];
  for (const mahjong::Tile& t : winning) ++copies[t.kind];
  int drawn = static_cast<int>(concealed.size() + winning.size());
  std::vector<mahjong::Meld> melds;
  for (const art::Meld& meld : row.melds) {
    std::vector<mahjong::Tile> tiles;
    if (std::string e = ParseTiles(meld.tiles, tiles); !e.empty()) return "meld \"" + meld.tiles + "\": " + e;
    try {
      melds.push_back(mahjong::MakeMeld(MeldTypeOf(meld.kind), tiles));
    } catch (const mahjong::HandError& e) {
      return "meld \"" + meld.tiles + "\" is not a meld of its kind: " + e.what();
    }
    if (meld.kind != art::MeldKind::ClosedKan &&
        (meld.calledIndex < 0 || meld.calledIndex >= static_cast<int>(tiles.size()))) {
      return "meld \"" + meld.tiles + "\": called index " + std::to_string(meld.calledIndex) + " out of range";
    }
    for (const mahjong::Tile& t : tiles) ++copies[t.kind];
    drawn += static_cast<int>(tiles.size());
  }
  for (int kind = 0; kind < mahjong::kKinds; ++kind) {
    if (copies[kind] > 4) return "more than four copies of " + mahjong::KindToString(kind);
  }
  if (drawn > kMaxRowTiles) return std::to_string(drawn) + " tiles in one row";

  if (winning.empty()) return "";
  const int handTiles = static_cast<int>(concealed.size()) + 1 + 3 * static_cast<int>(melds.size());
  if (handTiles != 14) {
    if (wholeHand) return "hand is not 14 tiles: " + row.concealed + " + " + row.winning;
    return "";
  }
  mahjong::Hand hand;
  hand.concealed = concealed;
  hand.concealed.push_back(winning[0]);
  hand.melds = melds;
  hand.win = winning[0];
  try {
    mahjong::Validate(hand);
  } catch (const mahjong::HandError& e) {
    return "not a hand: " + std::string(e.what());
  }
  if (mahjong::FindReadings(hand).empty()) return "not a winning hand: " + row.concealed + " + " + row.winning;
  return "";
}

// ---- layout -------------------------------------------------------------------------

/// How wide the texts of a picture may be, in half-width units, and how its tile rows are
/// checked.
struct Limits {
  int heading = 32;        ///< a heading: 16 full-width characters on one line
  int line = 44;           ///< a paragraph line: 22 full-width characters
  int callout = 42;        ///< a callout line, inside its box
  int caption = 44;        ///< a tile row's caption, on one line
  int cell = 20;           ///< a table cell: 10 full-width characters
  int columns = 4;         ///< cells in a table row
  int fuLabel = 26;        ///< a fu line's label
  int fuNote = 44;         ///< a fu breakdown's note
  bool wholeHands = true;  ///< a row with a winning tile shows a whole hand
};

/// The texts of lesson pictures of chapters 4 and 5 were written to these limits.
inline constexpr Limits kChapters4To5Limits{32, 48, 44, 48, 20, 4, 24, 44, false};
/// The texts of test pictures were written to these limits.
inline constexpr Limits kTestPictureLimits{32, 48, 48, 48, 20, 4, 48, 48, false};

/// Room for the blocks of a 1000 × 1240 picture.
inline constexpr int kLessonBudget = 1150;

// What the renderer draws, in design pixels, measured on its layout of a 1000 px wide
// card: text line heights, the room around blocks and the wrap widths.
namespace figures {
inline constexpr double kCardPad = 44.0;          // on each side of the card
inline constexpr double kBlockGap = 30.0;         // between two blocks
inline constexpr double kHeadingLine = 84.0, kHeadingRule = 15.0;
inline constexpr double kBodyLine = 60.8;         // paragraph and fu label
inline constexpr double kCalloutLine = 58.0, kCalloutPad = 52.0;
inline constexpr double kCaptionLine = 52.6, kCaptionGap = 12.0;
inline constexpr double kTableRow = 79.0;
inline constexpr double kFuLine = 74.8, kFuTotal = 86.7, kFuNoteGap = 10.0;
inline constexpr double kFuTileLine = 90.2;       // a fu line that shows its tiles, 56 px wide
inline constexpr double kLimitNoteLine = 63.7;    // a limit hand's note, in place of fu lines
inline constexpr double kMaxTileWidth = 76.0, kTileShadow = 0.12;
inline constexpr double kCellUnit = 19.0, kCellPad = 36.0;  // a half-width unit of table text; padding a column
inline constexpr int kBodyWrap = 43, kCalloutWrap = 42, kCaptionWrap = 50;
}  // namespace figures

/// Estimated height of a block in design pixels, laid out `width` wide.
inline double BlockHeight(const art::Block& block, double width) {
  using namespace figures;
  struct Visitor {
    double width;
    double operator()(const art::Heading& h) const {
      return kHeadingLine * static_cast<double>(Lines(h.text).size()) + kHeadingRule;
    }
    double operator()(const art::Paragraph& p) const { return kBodyLine * WrappedLines(p.text, kBodyWrap); }
    double operator()(const art::Callout& c) const {
      return kCalloutLine * WrappedLines(c.text, kCalloutWrap) + kCalloutPad;
    }
    double operator()(const art::TileRow& r) const {
      double height = 0.0;
      draw::TileRowLayout layout;
      std::string error;
      if (draw::LayoutTileRow(r, layout, error) && !layout.tiles.empty()) {
        const double tile = std::min(kMaxTileWidth, width / layout.width);
        height = (layout.height + kTileShadow) * tile;
      }
      if (!r.caption.empty()) height += kCaptionGap + kCaptionLine * WrappedLines(r.caption, kCaptionWrap);
      return height;
    }
    double operator()(const art::Table& t) const { return kTableRow * static_cast<double>(t.rows.size()); }
    double operator()(const art::FuBreakdown& f) const {
      if (f.lines.empty()) return kLimitNoteLine * WrappedLines(f.note, kBodyWrap);
      double height = kFuTotal;
      for (const art::FuLine& line : f.lines) height += line.tiles.empty() ? kFuLine : kFuTileLine;
      if (!f.note.empty()) height += kFuNoteGap + kCaptionLine * WrappedLines(f.note, kCaptionWrap);
      return height;
    }
  };
  return std::visit(Visitor{width}, block);
}

/// Estimated height of all blocks of a picture with the gaps between them, in whole
/// design pixels.
inline int EstimatedHeight(const art::Picture& picture) {
  const double width = picture.width - 2 * figures::kCardPad;
  double height = 0.0;
  for (std::size_t i = 0; i < picture.blocks.size(); ++i) {
    if (i > 0) height += figures::kBlockGap;
    height += BlockHeight(picture.blocks[i], width);
  }
  return static_cast<int>(std::ceil(height));
}

/// Pictures known to run past their card by their blocks' height: the renderer draws
/// them shrunk by a few percent until their texts are shortened. Each must stay within
/// kScaledSlack of its budget, and leaves this list once it fits.
inline constexpr std::string_view kDrawnScaled[] = {"fu/21"};
inline constexpr double kScaledSlack = 1.08;

inline bool DrawnScaled(std::string_view name) {
  return std::find(std::begin(kDrawnScaled), std::end(kDrawnScaled), name) != std::end(kDrawnScaled);
}

/// Every layout fault of a picture: blocks taller than `budget`, texts wider than the
/// limits, multi-line headings and captions, empty, ragged or too wide tables, and tile
/// rows that cannot lie on a table.
inline std::vector<std::string> LayoutProblems(const art::Picture& picture, int budget, const Limits& limits = {}) {
  std::vector<std::string> problems;
  auto add = [&](const std::string& e) {
    if (!e.empty()) problems.push_back(picture.name + ": " + e);
  };
  for (const art::Block& block : picture.blocks) {
    if (const auto* h = std::get_if<art::Heading>(&block)) {
      add(CheckLines("heading", h->text, limits.heading));
      if (h->text.find('\n') != std::string::npos) add("heading has two lines: " + h->text);
    } else if (const auto* p = std::get_if<art::Paragraph>(&block)) {
      add(CheckLines("paragraph", p->text, limits.line));
    } else if (const auto* c = std::get_if<art::Callout>(&block)) {
      add(CheckLines("callout", c->text, limits.callout));
    } else if (const auto* r = std::get_if<art::TileRow>(&block)) {
      if (std::string e = TileRowError(*r, limits.wholeHands); !e.empty()) add("tile row: " + e);
      if (!r->caption.empty()) add(CheckLines("caption", r->caption, limits.caption));
      if (r->caption.find('\n') != std::string::npos) add("caption has two lines");
    } else if (const auto* t = std::get_if<art::Table>(&block)) {
      if (t->rows.empty()) add("empty table");
      std::vector<int> widths;
      for (const auto& row : t->rows) {
        if (row.size() != t->rows.front().size()) add("ragged table row");
        if (static_cast<int>(row.size()) > limits.columns) add("table row with more than four cells");
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (std::size_t k = 0; k < row.size(); ++k) {
          const std::string& cell = row[k];
          if (cell.find('\n') != std::string::npos) add("table cell has two lines: " + cell);
          const int w = TextUnits(cell);
          if (w < 0 || w > limits.cell) add("table cell too wide: " + cell);
          widths[k] = std::max(widths[k], w);
        }
      }
      // The widest cells of all columns side by side must fit the card's width, or the
      // renderer narrows the columns and their cells wrap.
      int total = 0;
      for (int w : widths) total += w;
      const double room = picture.width - 2 * figures::kCardPad - figures::kCellPad * static_cast<double>(widths.size());
      if (total * figures::kCellUnit > room) add("table too wide: " + std::to_string(total) + " units");
    } else if (const auto* f = std::get_if<art::FuBreakdown>(&block)) {
      for (const art::FuLine& line : f->lines) {
        add(CheckLines("fu label", line.label, limits.fuLabel));
        std::vector<mahjong::Tile> tiles;
        if (std::string e = ParseTiles(line.tiles, tiles); !e.empty()) add("fu line tiles: " + e);
      }
      if (!f->note.empty()) add(CheckLines("fu note", f->note, limits.fuNote));
    }
  }
  const int h = EstimatedHeight(picture);
  if (!DrawnScaled(picture.name) && h > budget) {
    add("blocks are about " + std::to_string(h) + " px tall, budget " + std::to_string(budget));
  } else if (DrawnScaled(picture.name) && h > budget * kScaledSlack) {
    add("blocks are about " + std::to_string(h) + " px tall, more than the renderer should shrink to " +
        std::to_string(budget));
  } else if (DrawnScaled(picture.name) && h <= budget) {
    add("now fits its budget: take it off kDrawnScaled");
  }
  return problems;
}

/// Every text a picture prints, block by block.
inline std::vector<std::string> Texts(const art::Picture& picture) {
  std::vector<std::string> texts;
  for (const art::Block& block : picture.blocks) {
    if (const auto* h = std::get_if<art::Heading>(&block)) {
      texts.push_back(h->text);
    } else if (const auto* p = std::get_if<art::Paragraph>(&block)) {
      texts.push_back(p->text);
    } else if (const auto* c = std::get_if<art::Callout>(&block)) {
      texts.push_back(c->text);
    } else if (const auto* r = std::get_if<art::TileRow>(&block)) {
      texts.push_back(r->caption);
    } else if (const auto* t = std::get_if<art::Table>(&block)) {
      for (const auto& row : t->rows) texts.insert(texts.end(), row.begin(), row.end());
    } else if (const auto* f = std::get_if<art::FuBreakdown>(&block)) {
      for (const art::FuLine& line : f->lines) texts.push_back(line.label);
      texts.push_back(f->note);
    }
  }
  return texts;
}

}  // namespace picture_checks
