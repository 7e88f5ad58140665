#include "mahjong/tile.h"

namespace mahjong {

namespace {

int SuitIndex(char c) {
  switch (c) {
    case 'm': return 0;
    case 'p': return 1;
    case 's': return 2;
    case 'z': return 3;
    default: return -1;
  }
}

constexpr char kSuitLetters[] = {'m', 'p', 's', 'z'};

[[noreturn]] void Fail(std::string_view text, std::string_view why) {
  std::string message = "bad tile string '";
  message.append(text);
  message.append("': ");
  message.append(why);
  throw ParseError(message);
}

}  // namespace

std::vector<Tile> ParseTiles(std::string_view text) {
  std::vector<Tile> tiles;
  ParseTilesInto(text, tiles);
  return tiles;
}

void ParseTilesInto(std::string_view text, std::vector<Tile>& tiles) {
  tiles.clear();
  if (text.empty()) throw ParseError("empty tile string");
  tiles.reserve(text.size());  // at most one tile a character: one allocation at most
  std::size_t run = 0;         // where the digits before the next suit letter start
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') continue;
    const std::string_view digits = text.substr(run, i - run);
    const int suit = SuitIndex(c);
    if (suit < 0) {
      // Name a multi-byte UTF-8 character (a full-width digit, a kanji) whole.
      std::size_t end = i + 1;
      while ((static_cast<unsigned char>(c) & 0xC0) == 0xC0 && end < text.size() &&
             (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        ++end;
      }
      Fail(text, "unexpected character '" + std::string(text.substr(i, end - i)) + "'");
    }
    if (digits.empty()) Fail(text, std::string("suit letter '") + c + "' without digits");
    for (char d : digits) {
      const int n = d - '0';
      if (suit == 3) {
        if (n < 1 || n > 7) Fail(text, std::string("honours are 1z to 7z, not ") + d + "z");
        tiles.push_back(Tile{26 + n, false});
      } else if (n == 0) {
        tiles.push_back(Tile{suit * 9 + 4, true});
      } else {
        tiles.push_back(Tile{suit * 9 + n - 1, false});
      }
    }
    run = i + 1;
  }
  if (run < text.size()) Fail(text, "digits '" + std::string(text.substr(run)) + "' without a suit letter");
}

Tile ParseTile(std::string_view text) {
  // The common case, one digit and its letter, without the vector of ParseTiles.
  if (text.size() == 2 && text[0] >= '0' && text[0] <= '9') {
    const int suit = SuitIndex(text[1]);
    const int n = text[0] - '0';
    if (suit >= 0 && suit < 3) return n == 0 ? Tile{suit * 9 + 4, true} : Tile{suit * 9 + n - 1, false};
    if (suit == 3 && n >= 1 && n <= 7) return Tile{26 + n, false};
  }
  std::vector<Tile> tiles = ParseTiles(text);
  if (tiles.size() != 1) {
    std::string message = "bad tile '";
    message.append(text);
    message.append("': expected exactly one tile");
    throw ParseError(message);
  }
  return tiles.front();
}

std::string ToString(const std::vector<Tile>& tiles) {
  std::string out;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const Tile& t = tiles[i];
    out.push_back(t.red ? '0' : static_cast<char>('0' + NumberOf(t.kind)));
    const bool lastOfRun = i + 1 == tiles.size() || SuitOf(tiles[i + 1].kind) != SuitOf(t.kind);
    if (lastOfRun) out.push_back(kSuitLetters[static_cast<int>(SuitOf(t.kind))]);
  }
  return out;
}

std::string KindToString(int kind) { return ToString({Tile{kind, false}}); }

}  // namespace mahjong
