#pragma once

// Checks on picture descriptions shared by the picture tests: tile rows that can lie on a
// table, text lines that fit their block, and blocks that fit their card.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "art/picture.h"
#include "draw/picture_layout.h"
#include "draw/tiles.h"
#include "host/cairo_painter.h"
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
inline std::string TileRowError(const art::TileRow& row, bool wholeHand = false, int maxRowTiles = kMaxRowTiles) {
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
  if (drawn > maxRowTiles) return std::to_string(drawn) + " tiles in one row";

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

/// What a family of pictures allows beyond the common rules. How wide a text may be is no
/// rule of its own: the renderer's measured layout decides it.
struct Limits {
  int columns = 4;              ///< cells in a table row
  bool wholeHands = true;       ///< a row with a winning tile shows a whole hand
  int rowTiles = kMaxRowTiles;  ///< tiles drawn in one row
};

/// Lesson pictures of chapters 4 and 5 show parts of hands with their winning tile.
inline constexpr Limits kChapters4To5Limits{4, false};
/// Test pictures show parts of hands with their winning tile.
inline constexpr Limits kSkillTestPictureLimits{4, false};

/// What is wrong with a text as text, or "": empty, or not UTF-8.
inline std::string CheckText(const std::string& what, const std::string& text) {
  if (text.empty()) return what + " is empty";
  if (TextUnits(text) < 0) return what + " is not valid UTF-8";
  return "";
}

/// Where a fu line's part stands in the order 副底・アガリ方・メンツ・雀頭・待ち (0 to 4), or -1
/// for a part the order does not know.
inline int FuPartRank(std::string_view part) {
  auto has = [&](std::string_view word) { return part.find(word) != std::string_view::npos; };
  if (has("待ち")) return 4;
  if (has("雀頭")) return 3;
  if (has("刻") || has("槓") || has("順子")) return 2;
  if (has("門前加符") || has("ツモ")) return 1;
  if (part == "副底" || part == "七対子") return 0;
  return -1;
}

/// What is wrong with the order of a breakdown's lines, or "": each line, and each part of
/// a line that names several (「順子・雀頭」), follows 副底・アガリ方・メンツ・雀頭・待ち.
inline std::string FuOrderProblem(const art::FuBreakdown& fu) {
  int last = 0;
  std::string lastPart = "(start)";
  for (const art::FuLine& line : fu.lines) {
    std::size_t start = 0;
    for (;;) {
      const std::size_t dot = line.label.find("・", start);
      const std::string part = line.label.substr(start, dot == std::string::npos ? dot : dot - start);
      const int rank = FuPartRank(part);
      if (rank < 0) return "fu line of no known kind: " + line.label;
      if (rank < last) return "fu line part " + part + " after " + lastPart;
      last = rank;
      lastPart = part;
      if (dot == std::string::npos) break;
      start = dot + std::string_view("・").size();
    }
  }
  return "";
}

/// The picture laid out exactly as the renderer draws it, measured with the desktop's
/// painter: where each block goes, whether it is drawn at full size, which texts the
/// width broke.
inline bool MeasuredLayout(const art::Picture& picture, draw::PictureLayout& layout, std::string& error) {
  static const std::unique_ptr<host::CairoImage> scratch = host::CairoImage::Create(1, 1);
  static const std::unique_ptr<host::CairoPainter> painter = host::CairoPainter::For(*scratch);
  return draw::LayOutPicture(*painter, picture, layout, error);
}

/// Every layout fault of a picture, as the renderer lays it out: blocks that do not fit
/// the card at full size, texts that the width broke where their author did not (a table
/// cell or fu line included), empty texts, multi-line headings and captions, empty or
/// ragged tables, fu lines out of order, and tile rows that cannot lie on a table.
inline std::vector<std::string> LayoutProblems(const art::Picture& picture, const Limits& limits = {}) {
  std::vector<std::string> problems;
  auto add = [&](const std::string& e) {
    if (!e.empty()) problems.push_back(picture.name + ": " + e);
  };
  for (const art::Block& block : picture.blocks) {
    if (const auto* h = std::get_if<art::Heading>(&block)) {
      add(CheckText("heading", h->text));
      if (h->text.find('\n') != std::string::npos) add("heading has two lines: " + h->text);
    } else if (const auto* p = std::get_if<art::Paragraph>(&block)) {
      add(CheckText("paragraph", p->text));
    } else if (const auto* c = std::get_if<art::Callout>(&block)) {
      add(CheckText("callout", c->text));
    } else if (const auto* r = std::get_if<art::TileRow>(&block)) {
      if (std::string e = TileRowError(*r, limits.wholeHands, limits.rowTiles); !e.empty()) add("tile row: " + e);
      if (!r->caption.empty()) add(CheckText("caption", r->caption));
      if (r->caption.find('\n') != std::string::npos) add("caption has two lines");
    } else if (const auto* t = std::get_if<art::Table>(&block)) {
      if (t->rows.empty()) add("empty table");
      for (const auto& row : t->rows) {
        if (row.size() != t->rows.front().size()) add("ragged table row");
        if (static_cast<int>(row.size()) > limits.columns) add("table row with more than four cells");
        for (const std::string& cell : row) {
          if (cell.find('\n') != std::string::npos) add("table cell has two lines: " + cell);
          if (TextUnits(cell) < 0) add("table cell is not valid UTF-8");
        }
      }
    } else if (const auto* f = std::get_if<art::FuBreakdown>(&block)) {
      for (const art::FuLine& line : f->lines) {
        add(CheckText("fu label", line.label));
        std::vector<mahjong::Tile> tiles;
        if (std::string e = ParseTiles(line.tiles, tiles); !e.empty()) add("fu line tiles: " + e);
      }
      if (!f->note.empty()) add(CheckText("fu note", f->note));
      add(FuOrderProblem(*f));
    }
  }
  draw::PictureLayout layout;
  std::string error;
  if (!MeasuredLayout(picture, layout, error)) {
    add("not drawn: " + error);
    return problems;
  }
  if (!layout.fullSize()) {
    add("drawn shrunk to " + std::to_string(static_cast<int>(layout.scale * 100.0)) + "%: the blocks are " +
        std::to_string(static_cast<int>(std::ceil(layout.contentHeight))) + " px tall, the card has room for " +
        std::to_string(static_cast<int>(layout.available)));
  }
  for (const std::string& text : layout.wrapped) add("broken by the width, not at its own line ends: " + text);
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
