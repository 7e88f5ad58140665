// The fu pictures read the engine's items by kind and block, not by their text or order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "art/catalog.h"
#include "mahjong/score.h"
#include "text/mahjong_names.h"

namespace {

std::vector<std::string> Lines(const mahjong::Hand& hand, const mahjong::Score& score) {
  std::vector<std::string> out;
  for (const art::Block& block : art::FuPictureBlocks(hand, score)) {
    if (const auto* fu = std::get_if<art::FuBreakdown>(&block)) {
      for (const art::FuLine& l : fu->lines) out.push_back(l.label + " " + l.tiles + " " + std::to_string(l.fu));
    }
  }
  return out;
}

mahjong::Hand OpenHandWithThreeSets() {
  // Pons of East and 7s, a concealed 999p, a 5s single wait.
  mahjong::Hand hand;
  hand.concealed = mahjong::ParseTiles("123m999p55s");
  hand.melds = {mahjong::MakeMeld(mahjong::MeldType::Pon, "111z"), mahjong::MakeMeld(mahjong::MeldType::Pon, "777s")};
  hand.win = mahjong::ParseTile("5s");
  hand.seat = mahjong::Wind::South;
  return hand;
}

TEST(FuPictures, EachSetLineShowsTheTilesOfItsOwnBlockWhateverTheItemOrder) {
  const mahjong::Hand hand = OpenHandWithThreeSets();
  mahjong::Score score = mahjong::Calculate(hand);
  ASSERT_TRUE(score.winning) << text::NotWinningReason(score.why);
  const std::vector<std::string> want = Lines(hand, score);
  ASSERT_FALSE(want.empty());
  EXPECT_EQ(want[1], "明刻（幺九牌） 111z 4");
  EXPECT_EQ(want[2], "明刻（中張牌） 777s 2");
  EXPECT_EQ(want[3], "暗刻（幺九牌） 999p 8");
  EXPECT_EQ(want[4], "順子・雀頭  0");  // where the sets and the pair go, before the wait
  EXPECT_EQ(want[5], "単騎待ち 55s 2");

  std::reverse(score.fuItems.begin(), score.fuItems.end());
  EXPECT_EQ(Lines(hand, score), want);
}

}  // namespace
