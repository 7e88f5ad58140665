#pragma once

// Checks for picture descriptions: tile strings that parse, tile rows that can lie on a
// table, and blocks that fit their card by the layout budget of the picture composer.

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "art/picture.h"

namespace picture_checks {

// Layout budget of the composer, in design pixels.
inline constexpr int kHeadingHeight = 90;
inline constexpr int kParagraphLine = 56, kParagraphExtra = 20;
inline constexpr int kTileRowHeight = 150, kCaptionHeight = 50;
inline constexpr int kTableRow = 70;
inline constexpr int kCalloutLine = 56, kCalloutExtra = 50;
inline constexpr int kFuLine = 62, kFuExtra = 160;
// Widths in half-width units (a full-width character counts 2).
inline constexpr int kLineUnits = 48, kHeadingUnits = 32, kCellUnits = 20;
inline constexpr int kTableColumns = 4, kRowConcealedTiles = 14;

/// Width of a text in half-width units: ASCII and half-width katakana count 1,
/// every other character 2.
inline int TextUnits(std::string_view text) {
  int units = 0;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    char32_t code = lead;
    if (lead >= 0xF0) {
      length = 4, code = lead & 0x07;
    } else if (lead >= 0xE0) {
      length = 3, code = lead & 0x0F;
    } else if (lead >= 0xC0) {
      length = 2, code = lead & 0x1F;
    }
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    units += (code < 0x80 || (code >= 0xFF61 && code <= 0xFF9F)) ? 1 : 2;
    i += length;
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

/// Tile kinds 0-33 (1m-9m, 1p-9p, 1s-9s, 1z-7z); a red five is its five.
using KindCounts = std::array<int, 34>;

/// Adds the tiles of a string in notation to `counts`; returns what is wrong with the
/// string, or "" when it parses (digits followed by their suit letter, honours 1z-7z,
/// 0 only for m, p and s).
inline std::string AddTiles(std::string_view tiles, KindCounts& counts, int* parsed = nullptr) {
  std::string digits;
  int count = 0;
  for (char c : tiles) {
    if (c >= '0' && c <= '9') {
      digits += c;
      continue;
    }
    const std::string suits = "mpsz";
    const std::size_t suit = suits.find(c);
    if (suit == std::string::npos) return "bad character '" + std::string(1, c) + "'";
    if (digits.empty()) return "suit letter without digits";
    for (char d : digits) {
      int value = d - '0';
      if (c == 'z' && (value < 1 || value > 7)) return "no honour " + std::string(1, d) + "z";
      if (value == 0) value = 5;
      ++counts[suit * 9 + value - 1];
      ++count;
    }
    digits.clear();
  }
  if (!digits.empty()) return "digits without a suit letter";
  if (parsed != nullptr) *parsed = count;
  return "";
}

/// What is wrong with a tile row, or "": every string parses, the winning tile is one
/// tile, each meld has the shape of its kind, no kind shows more than four copies, and
/// the concealed part holds at most 14 tiles.
inline std::string TileRowError(const art::TileRow& row) {
  KindCounts all{};
  int concealed = 0;
  if (std::string e = AddTiles(row.concealed, all, &concealed); !e.empty()) {
    return "concealed \"" + row.concealed + "\": " + e;
  }
  if (concealed > kRowConcealedTiles) return "more than 14 concealed tiles";
  if (!row.winning.empty()) {
    int n = 0;
    if (std::string e = AddTiles(row.winning, all, &n); !e.empty()) return "winning tile: " + e;
    if (n != 1) return "winning tile \"" + row.winning + "\" is not one tile";
  }
  if (row.melds.size() > 4) return "more than four melds";
  for (const art::Meld& meld : row.melds) {
    KindCounts own{};
    int n = 0;
    if (std::string e = AddTiles(meld.tiles, own, &n); !e.empty()) {
      return "meld \"" + meld.tiles + "\": " + e;
    }
    std::vector<int> kinds;
    for (int k = 0; k < 34; ++k) {
      for (int c = 0; c < own[k]; ++c) kinds.push_back(k);
      all[k] += own[k];
    }
    bool shape = false;
    switch (meld.kind) {
      case art::MeldKind::Chi:
        shape = n == 3 && kinds[0] < 27 && kinds[0] % 9 <= 6 && kinds[1] == kinds[0] + 1 &&
                kinds[2] == kinds[0] + 2;
        break;
      case art::MeldKind::Pon:
        shape = n == 3 && kinds[0] == kinds[2];
        break;
      case art::MeldKind::OpenKan:
      case art::MeldKind::AddedKan:
      case art::MeldKind::ClosedKan:
        shape = n == 4 && kinds[0] == kinds[3];
        break;
    }
    if (!shape) return "meld \"" + meld.tiles + "\" is not a meld of its kind";
    if (meld.kind != art::MeldKind::ClosedKan &&
        (meld.calledIndex < 0 || meld.calledIndex >= n)) {
      return "meld \"" + meld.tiles + "\": called tile out of range";
    }
  }
  for (int k = 0; k < 34; ++k) {
    if (all[k] > 4) return "more than four copies of one tile";
  }
  return "";
}

/// The height of a picture's blocks by the layout budget, lines as written.
inline int EstimatedHeight(const art::Picture& picture) {
  int height = 0;
  for (const art::Block& block : picture.blocks) {
    if (std::get_if<art::Heading>(&block)) {
      height += kHeadingHeight;
    } else if (const auto* p = std::get_if<art::Paragraph>(&block)) {
      height += kParagraphLine * static_cast<int>(Lines(p->text).size()) + kParagraphExtra;
    } else if (const auto* r = std::get_if<art::TileRow>(&block)) {
      height += kTileRowHeight + (r->caption.empty() ? 0 : kCaptionHeight);
    } else if (const auto* t = std::get_if<art::Table>(&block)) {
      height += kTableRow * static_cast<int>(t->rows.size());
    } else if (const auto* c = std::get_if<art::Callout>(&block)) {
      height += kCalloutLine * static_cast<int>(Lines(c->text).size()) + kCalloutExtra;
    } else if (const auto* f = std::get_if<art::FuBreakdown>(&block)) {
      height += kFuLine * static_cast<int>(f->lines.size()) + kFuExtra;
    }
  }
  return height;
}

/// Every layout fault of a picture: blocks taller than `budget`, overlong lines,
/// multi-line or overlong headings, tables too wide, tile rows that cannot exist.
inline std::vector<std::string> LayoutProblems(const art::Picture& picture, int budget) {
  std::vector<std::string> problems;
  const std::string where = picture.name + ": ";
  auto checkLines = [&](const std::string& text, int units) {
    for (const std::string& line : Lines(text)) {
      if (TextUnits(line) > units) problems.push_back(where + "line too long: " + line);
    }
  };
  if (const int h = EstimatedHeight(picture); h > budget) {
    problems.push_back(where + "blocks " + std::to_string(h) + " px tall, budget " +
                       std::to_string(budget));
  }
  for (const art::Block& block : picture.blocks) {
    if (const auto* h = std::get_if<art::Heading>(&block)) {
      if (h->text.empty() || h->text.find('\n') != std::string::npos ||
          TextUnits(h->text) > kHeadingUnits) {
        problems.push_back(where + "heading not one short line: " + h->text);
      }
    } else if (const auto* p = std::get_if<art::Paragraph>(&block)) {
      checkLines(p->text, kLineUnits);
    } else if (const auto* c = std::get_if<art::Callout>(&block)) {
      checkLines(c->text, kLineUnits);
    } else if (const auto* r = std::get_if<art::TileRow>(&block)) {
      if (std::string e = TileRowError(*r); !e.empty()) problems.push_back(where + e);
      checkLines(r->caption, kLineUnits);
    } else if (const auto* t = std::get_if<art::Table>(&block)) {
      for (const auto& row : t->rows) {
        if (row.size() > static_cast<std::size_t>(kTableColumns)) {
          problems.push_back(where + "table row with more than four cells");
        }
        for (const std::string& cell : row) {
          if (TextUnits(cell) > kCellUnits) problems.push_back(where + "cell too long: " + cell);
        }
      }
    } else if (const auto* f = std::get_if<art::FuBreakdown>(&block)) {
      for (const art::FuLine& line : f->lines) {
        checkLines(line.label, kLineUnits);
        KindCounts counts{};
        if (std::string e = AddTiles(line.tiles, counts); !e.empty()) {
          problems.push_back(where + "fu line tiles: " + e);
        }
      }
      checkLines(f->note, kLineUnits);
    }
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
