// The pictures the drill draws from a generated hand: the hand under its situation and the
// engine's explanation of its score. Every one must lie on its card at full size (the
// drill screen places both at their natural size on either phone, see
// tests/scene/layout_test.cpp), with nothing broken by the width and no tile row that
// could not lie on a table.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "art/catalog.h"
#include "art/picture_checks.h"
#include "generator/generator.h"
#include "mahjong/score.h"
#include "mahjong/tile.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kHands = 2000;  // the sanitised build lays text out several times slower
#else
constexpr int kHands = 10000;
#endif

// The biases the drill deals with: as in real games, and the rare shapes of the fu drill
// and the limit hands several times as often.
const generator::Bias kBiases[] = {
    {},
    {4, 4, 4, 4, 1, 1},
    {1, 1, 1, 1, 20, 2},
};

std::string Describe(const generator::Dealt& dealt) { return dealt.batchLine; }

// A generated hand may hold up to four kans: fourteen tiles and one more for each.
constexpr picture_checks::Limits kHandLimits{4, true, 18};

TEST(HandPictures, EveryGeneratedHandAndItsExplanationLieAtFullSize) {
  generator::Generator deal(20270102);
  int checked = 0;
  for (int i = 0; i < kHands; ++i) {
    const generator::Dealt dealt = deal.Next(kBiases[i % std::size(kBiases)]);
    const art::Picture hand = art::HandPicture("drill/0", dealt.hand);
    const art::Picture explanation = art::ExplanationPicture("drill/1", dealt.hand, dealt.score);
    std::vector<std::string> problems = picture_checks::LayoutProblems(hand, kHandLimits);
    for (std::string& p : picture_checks::LayoutProblems(explanation)) problems.push_back(std::move(p));
    ASSERT_TRUE(problems.empty()) << Describe(dealt) << "\n" << ::testing::PrintToString(problems);
    ++checked;
  }
  EXPECT_EQ(checked, kHands);
}

// Every cell of the score table, as the table drill asks it, for both winners and both
// ways of winning.
TEST(HandPictures, EveryTableQuestionAndItsExplanationLieAtFullSize) {
  const mahjong::Rules rules;
  for (int han = 1; han <= 13; ++han) {
    for (int fu : {20, 25, 30, 40, 50, 60, 70, 80, 90, 100, 110}) {
      for (bool dealer : {false, true}) {
        for (bool tsumo : {false, true}) {
          const std::string what = std::to_string(han) + " han " + std::to_string(fu) + " fu" +
                                   (dealer ? " dealer" : "") + (tsumo ? " tsumo" : " ron");
          std::vector<std::string> problems =
              picture_checks::LayoutProblems(art::TableQuestionPicture("drill/0", han, fu, dealer, tsumo));
          for (std::string& p :
               picture_checks::LayoutProblems(art::TableExplanationPicture("drill/1", han, fu, dealer, tsumo, rules))) {
            problems.push_back(std::move(p));
          }
          ASSERT_TRUE(problems.empty()) << what << "\n" << ::testing::PrintToString(problems);
        }
      }
    }
  }
}

// The hand picture shows the hand the engine scored: the winning tile apart (the red one
// when the win is a red five) and the rest of the concealed tiles, the melds as called,
// and every fact of the situation that the score depends on.
TEST(HandPictures, TheHandPictureShowsTheHandAndTheSituationScored) {
  mahjong::Hand hand;
  hand.concealed = mahjong::ParseTiles("234m067p33s11z");
  hand.win = mahjong::ParseTile("0p");
  hand.melds = {mahjong::MakeMeld(mahjong::MeldType::ClosedKan, "9999s")};
  hand.riichi = true;
  hand.ippatsu = true;
  hand.tsumo = true;
  hand.seat = mahjong::Wind::East;
  hand.round = mahjong::Wind::South;
  hand.honba = 2;
  hand.doraIndicators = mahjong::ParseTiles("1z9s");
  hand.uraIndicators = mahjong::ParseTiles("4m2p");
  const art::Picture picture = art::HandPicture("drill/0", hand);
  ASSERT_EQ(picture.blocks.size(), 2u);
  const auto& situation = std::get<art::Paragraph>(picture.blocks[0]).text;
  EXPECT_EQ(situation,
            "南場・東家（親）・立直・一発・ツモ　\n２本場　ドラ表示牌：東・９索　\n裏ドラ表示牌：４萬・２筒");
  const auto& row = std::get<art::TileRow>(picture.blocks[1]);
  EXPECT_EQ(row.winning, "0p");
  EXPECT_EQ(row.concealed, "234m67p33s11z");
  ASSERT_EQ(row.melds.size(), 1u);
  EXPECT_EQ(row.melds[0].kind, art::MeldKind::ClosedKan);
  EXPECT_EQ(row.melds[0].tiles, "9999s");
}

// The explanation ends on the count a learner checks an answer against: every yaku with
// its han, the base points and who pays what.
TEST(HandPictures, TheExplanationNamesTheYakuTheBasePointsAndThePayment) {
  struct Case {
    const char* what;
    const char* concealed;
    const char* win;
    bool tsumo;
    mahjong::Wind seat;
    int honba;
    const char* yaku;
    const char* payment;
  };
  const Case cases[] = {
      {"a non-dealer's tsumo splits the payment", "234567m234p55s678s", "8s", true, mahjong::Wind::South, 0,
       "門前清自摸和１翻・平和１翻・断幺九１翻", "計３翻：基本点＝20符×２の５乗＝640　\n子のツモ：子700点・親1,300点"},
      {"a dealer's ron is six times the base, counters added", "123m456p789s11z234s", "4s", false, mahjong::Wind::East,
       1, nullptr, "　\n親のロン：2,300点（１本場込み）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mahjong::Hand hand;
    hand.concealed = mahjong::ParseTiles(c.concealed);
    hand.win = mahjong::ParseTile(c.win);
    hand.tsumo = c.tsumo;
    hand.seat = c.seat;
    hand.honba = c.honba;
    hand.riichi = !c.tsumo;
    const mahjong::Score score = mahjong::Calculate(hand);
    ASSERT_TRUE(score.winning) << mahjong::NotWinningKey(score.why);
    const art::Picture picture = art::ExplanationPicture("drill/1", hand, score);
    ASSERT_GE(picture.blocks.size(), 2u);
    const auto& count = std::get<art::Paragraph>(picture.blocks.back()).text;
    const std::string payment = count.substr(count.find("　\n計") + 4);
    if (c.yaku != nullptr) {
      EXPECT_EQ(count.substr(0, count.find("　\n計")), c.yaku);
    }
    EXPECT_NE(payment.find(c.payment), std::string::npos) << payment;
  }
}

}  // namespace
