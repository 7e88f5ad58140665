#pragma once

// Checks on picture data shared by the lesson and about picture tests: tile strings,
// hand shapes, text widths and the layout budget of a picture.

#include <algorithm>
#include <array>
#include <string>
#include <variant>
#include <vector>

#include "art/picture.h"

namespace picture_checks_a {

// Layout figures of the renderer, in design pixels and half-width character units.
inline constexpr int kLineUnits = 44;       // a body line: 22 full-width characters, with margin
inline constexpr int kCalloutUnits = 42;    // a callout line, inside its box
inline constexpr int kHeadingUnits = 32;    // a heading holds 16 full-width characters
inline constexpr int kCellUnits = 20;       // a table cell holds 10 full-width characters
inline constexpr int kTableUnits = 40;      // the widest cells of all columns side by side
inline constexpr int kMaxColumns = 4;
inline constexpr int kLessonBudget = 1150;  // blocks of a 1000 × 1240 picture

/// Splits a UTF-8 string into code points; returns false on malformed input.
inline bool DecodeUtf8(const std::string& s, std::vector<char32_t>* out) {
  out->clear();
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, cp = c & 0x07;
    } else {
      return false;
    }
    if (i + extra >= s.size() && extra > 0) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    out->push_back(cp);
    i += 1 + extra;
  }
  return true;
}

/// Width of a one-line text in half-width units: ASCII and half-width katakana count 1,
/// everything else 2. Returns -1 for malformed UTF-8.
inline int DisplayUnits(const std::string& line) {
  std::vector<char32_t> cps;
  if (!DecodeUtf8(line, &cps)) return -1;
  int units = 0;
  for (char32_t cp : cps) units += (cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F)) ? 1 : 2;
  return units;
}

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t nl = text.find('\n', start);
    lines.push_back(text.substr(start, nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

/// Number of drawn lines of a text whose lines wrap at `units`.
inline int WrappedLines(const std::string& text, int units) {
  int n = 0;
  for (const std::string& line : SplitLines(text)) {
    n += std::max(1, (std::max(0, DisplayUnits(line)) + units - 1) / units);
  }
  return n;
}

// ---- tiles ----

/// A tile kind: suit 'm', 'p', 's' or 'z' and number 1 to 9 (a red five is a 5).
struct Tile {
  char suit = 'm';
  int number = 1;
  bool red = false;
};

/// Parses tile notation ("123m0p77z"): groups of digits, each closed by a suit letter.
/// Honours are 1 to 7z; 0 (red five) only in m, p, s. Returns an error text or "".
inline std::string ParseTiles(const std::string& s, std::vector<Tile>* out) {
  out->clear();
  std::string digits;
  for (char c : s) {
    if (c >= '0' && c <= '9') {
      digits.push_back(c);
      continue;
    }
    if (c != 'm' && c != 'p' && c != 's' && c != 'z') return "unexpected character in \"" + s + "\"";
    if (digits.empty()) return "suit letter without digits in \"" + s + "\"";
    for (char d : digits) {
      const int n = d - '0';
      if (c == 'z' && (n < 1 || n > 7)) return "honour out of 1-7 in \"" + s + "\"";
      out->push_back(Tile{c, n == 0 ? 5 : n, n == 0});
    }
    digits.clear();
  }
  if (!digits.empty()) return "digits without suit letter in \"" + s + "\"";
  return "";
}

inline int KindIndex(const Tile& t) {
  const int base = t.suit == 'm' ? 0 : t.suit == 'p' ? 9 : t.suit == 's' ? 18 : 27;
  return base + t.number - 1;
}

using Counts = std::array<int, 34>;

// Whether the counts split into `sets` runs or triplets and, when `pair`, one pair.
inline bool Splits(Counts& c, int sets, bool pair) {
  int i = 0;
  while (i < 34 && c[i] == 0) ++i;
  if (i == 34) return sets == 0 && !pair;
  if (pair && c[i] >= 2) {
    c[i] -= 2;
    const bool ok = Splits(c, sets, false);
    c[i] += 2;
    if (ok) return true;
  }
  if (sets > 0 && c[i] >= 3) {
    c[i] -= 3;
    const bool ok = Splits(c, sets - 1, pair);
    c[i] += 3;
    if (ok) return true;
  }
  if (sets > 0 && i < 27 && i % 9 <= 6 && c[i + 1] > 0 && c[i + 2] > 0) {
    --c[i], --c[i + 1], --c[i + 2];
    const bool ok = Splits(c, sets - 1, pair);
    ++c[i], ++c[i + 1], ++c[i + 2];
    if (ok) return true;
  }
  return false;
}

inline bool IsThirteenOrphans(const Counts& c) {
  static constexpr std::array<int, 13> kOrphans{0, 8, 9, 17, 18, 26, 27, 28, 29, 30, 31, 32, 33};
  int pairs = 0, total = 0;
  for (int k : kOrphans) {
    if (c[k] == 0 || c[k] > 2) return false;
    pairs += c[k] == 2;
  }
  for (int n : c) total += n;
  return pairs == 1 && total == 14;
}

inline bool IsSevenPairs(const Counts& c) {
  int pairs = 0;
  for (int n : c) {
    if (n != 0 && n != 2) return false;
    pairs += n == 2;
  }
  return pairs == 7;
}

inline std::string CheckMeld(const art::Meld& meld) {
  std::vector<Tile> t;
  if (std::string e = ParseTiles(meld.tiles, &t); !e.empty()) return e;
  const bool same = std::all_of(t.begin(), t.end(), [&](const Tile& x) {
    return x.suit == t[0].suit && x.number == t[0].number;
  });
  switch (meld.kind) {
    case art::MeldKind::Chi:
      if (t.size() != 3 || t[0].suit == 'z' || t[1].suit != t[0].suit || t[2].suit != t[0].suit ||
          t[1].number != t[0].number + 1 || t[2].number != t[0].number + 2) {
        return "chi is not a run: " + meld.tiles;
      }
      break;
    case art::MeldKind::Pon:
      if (t.size() != 3 || !same) return "pon is not a triplet: " + meld.tiles;
      break;
    case art::MeldKind::OpenKan:
    case art::MeldKind::AddedKan:
    case art::MeldKind::ClosedKan:
      if (t.size() != 4 || !same) return "kan is not a quad: " + meld.tiles;
      break;
  }
  if (meld.kind != art::MeldKind::ClosedKan &&
      (meld.calledIndex < 0 || meld.calledIndex >= static_cast<int>(t.size()))) {
    return "called index out of range: " + meld.tiles;
  }
  return "";
}

/// Checks a tile row: every string parses, melds have their shape, no kind appears more
/// than four times, and a row with a winning tile is a complete 14-tile hand.
inline std::string CheckTileRow(const art::TileRow& row) {
  Counts all{};
  std::vector<Tile> concealed, winning, t;
  if (std::string e = ParseTiles(row.concealed, &concealed); !e.empty()) return e;
  if (std::string e = ParseTiles(row.winning, &winning); !e.empty()) return e;
  if (winning.size() > 1) return "more than one winning tile: " + row.winning;
  if (concealed.empty() && row.melds.empty()) return "empty tile row";
  for (const Tile& x : concealed) ++all[KindIndex(x)];
  for (const Tile& x : winning) ++all[KindIndex(x)];
  for (const art::Meld& m : row.melds) {
    if (std::string e = CheckMeld(m); !e.empty()) return e;
    ParseTiles(m.tiles, &t);
    for (const Tile& x : t) ++all[KindIndex(x)];
  }
  for (int n : all) {
    if (n > 4) return "more than four copies of a tile in \"" + row.concealed + "\"";
  }
  if (winning.empty()) return "";
  const int sets = 4 - static_cast<int>(row.melds.size());
  if (static_cast<int>(concealed.size()) + 1 != 3 * sets + 2) return "hand is not 14 tiles: " + row.concealed;
  Counts hand{};
  for (const Tile& x : concealed) ++hand[KindIndex(x)];
  ++hand[KindIndex(winning[0])];
  const bool closed = row.melds.empty();
  if (Splits(hand, sets, true) || (closed && (IsSevenPairs(hand) || IsThirteenOrphans(hand)))) return "";
  return "not a winning hand: " + row.concealed + " + " + row.winning;
}

// ---- layout ----

/// Estimated height of a block in design pixels.
inline int BlockHeight(const art::Block& block) {
  struct Visitor {
    int operator()(const art::Heading&) const { return 90; }
    int operator()(const art::Paragraph& p) const { return 56 * WrappedLines(p.text, kLineUnits) + 20; }
    int operator()(const art::TileRow& r) const { return r.caption.empty() ? 150 : 200; }
    int operator()(const art::Table& t) const { return 70 * static_cast<int>(t.rows.size()); }
    int operator()(const art::Callout& c) const { return 56 * WrappedLines(c.text, kCalloutUnits) + 50; }
    int operator()(const art::FuBreakdown& f) const { return 62 * static_cast<int>(f.lines.size()) + 160; }
  };
  return std::visit(Visitor{}, block);
}

inline int PictureHeight(const art::Picture& picture) {
  int h = 0;
  for (const art::Block& b : picture.blocks) h += BlockHeight(b);
  return h;
}

inline std::string CheckLines(const std::string& what, const std::string& text, int units) {
  if (text.empty()) return what + " is empty";
  for (const std::string& line : SplitLines(text)) {
    const int w = DisplayUnits(line);
    if (w < 0) return what + " is not valid UTF-8";
    if (w > units) return what + " line too long (" + std::to_string(w) + " units): " + line;
  }
  return "";
}

/// Every layout problem of a picture: overlong headings, lines and cells, tables too
/// wide or ragged, bad tile rows, and blocks taller than the budget.
inline std::vector<std::string> LayoutProblems(const art::Picture& picture, int budget) {
  std::vector<std::string> problems;
  auto add = [&](std::string e) {
    if (!e.empty()) problems.push_back(picture.name + ": " + e);
  };
  for (const art::Block& block : picture.blocks) {
    if (const auto* h = std::get_if<art::Heading>(&block)) {
      add(CheckLines("heading", h->text, kHeadingUnits));
      if (h->text.find('\n') != std::string::npos) add("heading has two lines");
    } else if (const auto* p = std::get_if<art::Paragraph>(&block)) {
      add(CheckLines("paragraph", p->text, kLineUnits));
    } else if (const auto* c = std::get_if<art::Callout>(&block)) {
      add(CheckLines("callout", c->text, kCalloutUnits));
    } else if (const auto* r = std::get_if<art::TileRow>(&block)) {
      add(CheckTileRow(*r));
      if (!r->caption.empty()) add(CheckLines("caption", r->caption, kLineUnits));
      if (r->caption.find('\n') != std::string::npos) add("caption has two lines");
    } else if (const auto* t = std::get_if<art::Table>(&block)) {
      if (t->rows.empty()) add("empty table");
      std::vector<int> widths;
      for (const auto& row : t->rows) {
        if (row.size() != t->rows.front().size()) add("ragged table row");
        if (row.size() > static_cast<size_t>(kMaxColumns)) add("table wider than four columns");
        for (const std::string& cell : row) {
          if (cell.find('\n') != std::string::npos) add("table cell has two lines: " + cell);
          const int w = DisplayUnits(cell);
          if (w < 0 || w > kCellUnits) add("table cell too wide: " + cell);
        }
        if (widths.size() < row.size()) widths.resize(row.size());
        for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], DisplayUnits(row[c]));
      }
      int total = 0;
      for (int w : widths) total += w;
      if (total > kTableUnits) add("table too wide: " + std::to_string(total) + " units");
    }
  }
  if (const int h = PictureHeight(picture); h > budget) {
    add("blocks are " + std::to_string(h) + " px tall, budget " + std::to_string(budget));
  }
  return problems;
}

}  // namespace picture_checks_a
