#pragma once

// Data checks for picture descriptions: tile strings, text widths and the layout budget.
// Widths are counted in half-width units: an ASCII character is 1, anything else 2.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "art/picture.h"

namespace picture_checks_b {

// Tile kinds 0..33: 0-8 man, 9-17 pin, 18-26 sou, 27-33 honours (東南西北白發中).
using Counts = std::array<int, 34>;

/// Parses "123m456p0s77z" into tile kinds; a red five counts as a five.
/// Returns nullopt and sets `error` on a bad string.
inline std::optional<std::vector<int>> ParseTiles(std::string_view s, std::string& error) {
  std::vector<int> tiles;
  std::string digits;
  for (char c : s) {
    if (c >= '0' && c <= '9') {
      digits += c;
      continue;
    }
    int base = 0;
    switch (c) {
      case 'm': base = 0; break;
      case 'p': base = 9; break;
      case 's': base = 18; break;
      case 'z': base = 27; break;
      default: error = std::string("unexpected character '") + c + "' in \"" + std::string(s) + "\"";
        return std::nullopt;
    }
    if (digits.empty()) {
      error = std::string("suit letter without digits in \"") + std::string(s) + "\"";
      return std::nullopt;
    }
    for (char d : digits) {
      int n = d - '0';
      if (c == 'z' && (n < 1 || n > 7)) {
        error = "honour tile " + std::to_string(n) + "z out of 1-7 in \"" + std::string(s) + "\"";
        return std::nullopt;
      }
      if (n == 0) n = 5;  // red five
      tiles.push_back(base + n - 1);
    }
    digits.clear();
  }
  if (!digits.empty()) {
    error = "digits without a suit letter in \"" + std::string(s) + "\"";
    return std::nullopt;
  }
  return tiles;
}

/// Width of one line of text in half-width units.
inline int Width(std::string_view line) {
  int w = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    if (c < 0x80) {
      w += 1;
    } else if ((c & 0xC0) != 0x80) {  // lead byte of a multi-byte character
      w += 2;
    }
  }
  return w;
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    std::size_t nl = text.find('\n', start);
    out.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return out;
}

/// Drawn lines of a text when a line holds `perLine` full-width characters.
inline int DrawnLines(const std::string& text, int perLine = 23) {
  int n = 0;
  for (const auto& line : Lines(text)) {
    const int w = Width(line);
    n += w == 0 ? 1 : (w + 2 * perLine - 1) / (2 * perLine);
  }
  return n;
}

/// Estimated height of a block in design pixels.
inline int BlockHeight(const art::Block& block) {
  struct Visitor {
    int operator()(const art::Heading&) const { return 90; }
    int operator()(const art::Paragraph& p) const { return 56 * DrawnLines(p.text) + 20; }
    int operator()(const art::TileRow& r) const { return r.caption.empty() ? 150 : 200; }
    int operator()(const art::Table& t) const { return 70 * static_cast<int>(t.rows.size()); }
    int operator()(const art::Callout& c) const { return 56 * DrawnLines(c.text) + 50; }
    int operator()(const art::FuBreakdown& f) const {
      return 62 * static_cast<int>(f.lines.size()) + 160;
    }
  };
  return std::visit(Visitor{}, block);
}

/// Space the renderer leaves between two blocks.
inline constexpr int kBlockGap = 30;

/// Estimated height of all blocks with the gaps between them.
inline int EstimatedHeight(const art::Picture& picture) {
  int h = 0;
  for (const auto& b : picture.blocks) h += BlockHeight(b);
  if (!picture.blocks.empty()) h += kBlockGap * static_cast<int>(picture.blocks.size() - 1);
  return h;
}

/// Width limits in full-width characters.
struct Limits {
  int heading = 16;
  int paragraphLine = 24;
  int calloutLine = 22;
  int caption = 24;
  int cell = 10;
  int columns = 4;
  int fuLabel = 12;
  int fuNote = 22;
  int tilesPerRow = 15;  // tiles drawn in one row, a quad counting four
};

inline void CheckLines(const std::string& what, const std::string& text, int limit,
                       std::vector<std::string>& problems) {
  for (const auto& line : Lines(text)) {
    if (Width(line) > 2 * limit) {
      problems.push_back(what + " line too long (" + std::to_string(Width(line)) +
                         " half-widths > " + std::to_string(2 * limit) + "): " + line);
    }
  }
}

// A meld's tiles must form the shape its kind says.
inline void CheckMeld(const art::Meld& meld, const std::vector<int>& tiles,
                      std::vector<std::string>& problems) {
  const std::string what = "meld \"" + meld.tiles + "\"";
  const bool same = !tiles.empty() && std::all_of(tiles.begin(), tiles.end(),
                                                  [&](int t) { return t == tiles[0]; });
  switch (meld.kind) {
    case art::MeldKind::Chi: {
      std::vector<int> sorted = tiles;
      std::sort(sorted.begin(), sorted.end());
      const bool run = sorted.size() == 3 && sorted[0] < 27 && sorted[0] / 9 == sorted[2] / 9 &&
                       sorted[1] == sorted[0] + 1 && sorted[2] == sorted[0] + 2;
      if (!run) problems.push_back(what + " is not a run");
      break;
    }
    case art::MeldKind::Pon:
      if (tiles.size() != 3 || !same) problems.push_back(what + " is not a triplet");
      break;
    case art::MeldKind::OpenKan:
    case art::MeldKind::AddedKan:
    case art::MeldKind::ClosedKan:
      if (tiles.size() != 4 || !same) problems.push_back(what + " is not a quad");
      break;
  }
  if (meld.kind != art::MeldKind::ClosedKan &&
      (meld.calledIndex < 0 || meld.calledIndex >= static_cast<int>(tiles.size()))) {
    problems.push_back(what + " has called index " + std::to_string(meld.calledIndex));
  }
}

// Can `c` be split into `sets` runs or triplets and exactly one pair?
inline bool SplitsIntoSetsAndPair(Counts c, int sets, bool pairTaken) {
  int i = 0;
  while (i < 34 && c[i] == 0) ++i;
  if (i == 34) return sets == 0 && pairTaken;
  if (!pairTaken && c[i] >= 2) {
    c[i] -= 2;
    if (SplitsIntoSetsAndPair(c, sets, true)) return true;
    c[i] += 2;
  }
  if (sets == 0) return false;
  if (c[i] >= 3) {
    c[i] -= 3;
    if (SplitsIntoSetsAndPair(c, sets - 1, pairTaken)) return true;
    c[i] += 3;
  }
  if (i < 27 && i % 9 <= 6 && c[i + 1] > 0 && c[i + 2] > 0) {
    --c[i], --c[i + 1], --c[i + 2];
    if (SplitsIntoSetsAndPair(c, sets - 1, pairTaken)) return true;
  }
  return false;
}

inline bool IsSevenPairs(const Counts& c) {
  int pairs = 0;
  for (int n : c) {
    if (n == 2) ++pairs;
    else if (n != 0) return false;
  }
  return pairs == 7;
}

/// Checks one tile row: every string parses, melds have their shape, no kind appears more
/// than four times, the row is not too wide, and a row that holds a whole hand (fourteen
/// tiles, a quad counting three, with a winning tile) is a complete hand.
inline void CheckTileRow(const std::string& where, const art::TileRow& row, const Limits& limits,
                         std::vector<std::string>& problems) {
  std::string error;
  Counts all{};
  Counts hand{};  // concealed and winning tiles
  int drawn = 0;
  auto add = [&](const std::string& s, Counts* concealedPart) -> std::optional<std::vector<int>> {
    auto tiles = ParseTiles(s, error);
    if (!tiles) {
      problems.push_back(where + ": " + error);
      return std::nullopt;
    }
    for (int t : *tiles) {
      ++all[t];
      if (concealedPart) ++(*concealedPart)[t];
    }
    drawn += static_cast<int>(tiles->size());
    return tiles;
  };
  add(row.concealed, &hand);
  const auto winning = add(row.winning, &hand);
  if (winning && winning->size() > 1) problems.push_back(where + ": more than one winning tile");
  for (const auto& meld : row.melds) {
    if (auto tiles = add(meld.tiles, nullptr)) CheckMeld(meld, *tiles, problems);
  }
  for (int k = 0; k < 34; ++k) {
    if (all[k] > 4) problems.push_back(where + ": more than four of one tile kind");
  }
  if (drawn > limits.tilesPerRow) {
    problems.push_back(where + ": " + std::to_string(drawn) + " tiles in one row");
  }
  if (!row.caption.empty()) CheckLines(where + " caption", row.caption, limits.caption, problems);

  int handTiles = 0;
  for (int n : hand) handTiles += n;
  const int melds = static_cast<int>(row.melds.size());
  if (!row.winning.empty() && handTiles + 3 * melds == 14) {
    const bool complete = SplitsIntoSetsAndPair(hand, 4 - melds, false) ||
                          (melds == 0 && IsSevenPairs(hand));
    if (!complete) problems.push_back(where + ": the fourteen tiles are not a complete hand");
  }
}

/// Every problem found in a picture; empty when it is sound and within `budget` pixels.
inline std::vector<std::string> CheckPicture(const art::Picture& picture, int budget,
                                             const Limits& limits = {}) {
  std::vector<std::string> problems;
  const std::string name = picture.name;
  for (std::size_t i = 0; i < picture.blocks.size(); ++i) {
    const std::string where = name + " block " + std::to_string(i);
    const auto& block = picture.blocks[i];
    if (const auto* h = std::get_if<art::Heading>(&block)) {
      if (h->text.find('\n') != std::string::npos) problems.push_back(where + ": heading has two lines");
      CheckLines(where + " heading", h->text, limits.heading, problems);
    } else if (const auto* p = std::get_if<art::Paragraph>(&block)) {
      CheckLines(where + " paragraph", p->text, limits.paragraphLine, problems);
    } else if (const auto* c = std::get_if<art::Callout>(&block)) {
      CheckLines(where + " callout", c->text, limits.calloutLine, problems);
    } else if (const auto* r = std::get_if<art::TileRow>(&block)) {
      CheckTileRow(where, *r, limits, problems);
    } else if (const auto* t = std::get_if<art::Table>(&block)) {
      if (t->rows.empty()) problems.push_back(where + ": empty table");
      for (const auto& row : t->rows) {
        if (row.size() != t->rows.front().size()) problems.push_back(where + ": ragged table");
        if (static_cast<int>(row.size()) > limits.columns) problems.push_back(where + ": too many columns");
        for (const auto& cell : row) {
          if (cell.find('\n') != std::string::npos) problems.push_back(where + ": cell with a line break");
          CheckLines(where + " cell", cell, limits.cell, problems);
        }
      }
    } else if (const auto* f = std::get_if<art::FuBreakdown>(&block)) {
      for (const auto& line : f->lines) {
        CheckLines(where + " fu label", line.label, limits.fuLabel, problems);
        std::string error;
        if (!line.tiles.empty() && !ParseTiles(line.tiles, error)) problems.push_back(where + ": " + error);
      }
      CheckLines(where + " fu note", f->note, limits.fuNote, problems);
    }
  }
  const int height = EstimatedHeight(picture);
  if (height > budget) {
    problems.push_back(name + ": blocks need about " + std::to_string(height) + " px > " +
                       std::to_string(budget));
  }
  return problems;
}

}  // namespace picture_checks_b
