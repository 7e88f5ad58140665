// Tile notation: parsing, writing and the errors for bad strings.
#include <gtest/gtest.h>

#include "mahjong/tile.h"
#include "text/mahjong_names.h"

namespace {

using mahjong::ParseError;
using mahjong::ParseTile;
using mahjong::ParseTiles;
using mahjong::Tile;

TEST(Tile, ParsesSuitsHonoursAndRedFives) {
  const std::vector<Tile> t = ParseTiles("19m05p9s17z");
  const std::vector<Tile> want = {
      {0, false}, {8, false}, {13, true}, {13, false}, {26, false}, {mahjong::kEast, false}, {mahjong::kChun, false}};
  EXPECT_EQ(t, want);
}

TEST(Tile, WritesBackTheSameNotation) {
  for (const char* s : {"123m456p789s1234567z", "0m0p0s", "5m1z5m", "11z"}) {
    EXPECT_EQ(mahjong::ToString(ParseTiles(s)), s);
  }
  EXPECT_EQ(mahjong::ToString(ParseTiles("1m2m3m")), "123m");
  EXPECT_EQ(mahjong::KindToString(mahjong::kHaku), "5z");
  EXPECT_EQ(text::KindName(mahjong::kHatsu), "發");
  EXPECT_EQ(text::KindName(22), "5索");
}

TEST(Tile, BadStringsGiveOneLineErrors) {
  struct Bad {
    const char* text;
    const char* message;
  };
  const Bad cases[] = {
      {"", "empty tile string"},
      {"123", "bad tile string '123': digits '123' without a suit letter"},
      {"12m3", "bad tile string '12m3': digits '3' without a suit letter"},
      {"m", "bad tile string 'm': suit letter 'm' without digits"},
      {"12x", "bad tile string '12x': unexpected character 'x'"},
      {"1 2m", "bad tile string '1 2m': unexpected character ' '"},
      {"8z", "bad tile string '8z': honours are 1z to 7z, not 8z"},
      {"0z", "bad tile string '0z': honours are 1z to 7z, not 0z"},
      {"12M", "bad tile string '12M': unexpected character 'M'"},
      // A full-width digit is named whole, not by its first byte.
      {"\xEF\xBC\x91m", "bad tile string '\xEF\xBC\x91m': unexpected character '\xEF\xBC\x91'"},
      {"1m\xE6\x9D\xB1", "bad tile string '1m\xE6\x9D\xB1': unexpected character '\xE6\x9D\xB1'"},
  };
  for (const Bad& b : cases) {
    try {
      ParseTiles(b.text);
      ADD_FAILURE() << "no error for '" << b.text << "'";
    } catch (const ParseError& e) {
      EXPECT_STREQ(e.what(), b.message);
    }
  }
  EXPECT_THROW(ParseTile("12m"), ParseError);
  EXPECT_THROW(ParseTile(""), ParseError);
  EXPECT_EQ(ParseTile("0s"), (Tile{22, true}));
}

TEST(Tile, DoraWrapsWithinItsGroup) {
  const std::pair<const char*, const char*> cases[] = {
      {"1m", "2m"}, {"9m", "1m"}, {"9p", "1p"}, {"9s", "1s"}, {"4s", "5s"},
      {"1z", "2z"}, {"4z", "1z"}, {"5z", "6z"}, {"7z", "5z"},
  };
  for (const auto& [indicator, dora] : cases) {
    EXPECT_EQ(mahjong::DoraFromIndicator(ParseTile(indicator).kind), ParseTile(dora).kind) << indicator;
  }
}

TEST(Tile, Classes) {
  EXPECT_TRUE(mahjong::IsTerminal(ParseTile("9p").kind));
  EXPECT_FALSE(mahjong::IsTerminal(ParseTile("1z").kind));
  EXPECT_TRUE(mahjong::IsSimple(ParseTile("2s").kind));
  EXPECT_TRUE(mahjong::IsGreen(ParseTile("6z").kind));
  EXPECT_FALSE(mahjong::IsGreen(ParseTile("5s").kind));
  EXPECT_EQ(mahjong::NumberOf(ParseTile("7z").kind), 7);
}

// Every two-character tile reads as the same tile, or fails with the same message, as
// the tile string it is.
TEST(Tile, OneTileReadsAsItsTileString) {
  for (char digit = '0'; digit <= '9'; ++digit) {
    for (char letter : {'m', 'p', 's', 'z', 'x'}) {
      const std::string text{digit, letter};
      SCOPED_TRACE(text);
      std::string viaString, viaTile;
      std::vector<Tile> tiles;
      try {
        tiles = ParseTiles(text);
      } catch (const ParseError& e) {
        viaString = e.what();
      }
      Tile tile;
      try {
        tile = ParseTile(text);
      } catch (const ParseError& e) {
        viaTile = e.what();
      }
      EXPECT_EQ(viaTile, viaString);
      if (viaString.empty()) {
        ASSERT_EQ(tiles.size(), 1u);
        EXPECT_EQ(tile, tiles[0]);
      }
    }
  }
}

}  // namespace
