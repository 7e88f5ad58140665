#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/skill_test_pictures.h"
#include "lesson_tests/skill_test_content.h"
#include "mahjong/fu.h"
#include "mahjong/points.h"
#include "mahjong/score.h"
#include "mahjong/yaku.h"
#include "scene/wiring.h"
#include "support/driver.h"
#include "text/mahjong_names.h"
#include "text/numbers.h"

using Util::GameEnum;
using TestId = GameEnum::TestContent;
using Answer = GameEnum::AnswerButton;

namespace {

class TestCatalogue : public ::testing::Test {
 protected:
  const LessonTest::TestContent& Question(TestId q) {
    return d.app().wiring().lessons.testContentsManager->GetTestContent(q);
  }
  std::string CorrectText(TestId q) {
    const auto& question = Question(q);
    return question.GetAnswerText(static_cast<int>(question.GetCorrectAnswer()) + 1);
  }

  testing_support::Driver d;
};

// The fu the scoring engine counts for `kind` in a hand won on `win` by ron (riichi when
// it is closed, so that it has a yaku) or by tsumo; -1 when it counts none.
int FuFor(mahjong::FuKind kind, const char* concealed, const char* win, std::vector<mahjong::Meld> melds = {},
          bool tsumo = false) {
  mahjong::Hand hand;
  hand.concealed = mahjong::ParseTiles(std::string(concealed) + win);
  hand.win = mahjong::ParseTile(win);
  hand.melds = std::move(melds);
  hand.tsumo = tsumo;
  hand.riichi = std::none_of(hand.melds.begin(), hand.melds.end(), [](const mahjong::Meld& m) { return m.open(); });
  hand.seat = mahjong::Wind::South;
  const mahjong::Score score = mahjong::Calculate(hand);
  EXPECT_TRUE(score.winning) << concealed << win << ": " << text::NotWinningReason(score.why);
  for (const mahjong::FuItem& item : score.fuItems) {
    if (item.kind == kind) return item.fu;
  }
  return -1;
}

}  // namespace

// Every key is pinned by what makes it right: the questions on a hand by the engine
// scoring that hand (TestHands, tests/art), those on a rule by the engine's own rule, and
// the spoken names of scores, which no rule gives, by a table with their readings.
TEST_F(TestCatalogue, EveryAnswerKeyIsWhatMakesItRight) {
  using mahjong::BasePoints;
  using mahjong::FuKind;
  using mahjong::Limit;
  using mahjong::MeldType;
  using text::FuText;
  using text::GroupedNumber;
  using text::HanText;
  using text::SmallNumber;
  const mahjong::Rules rules;  // without kiriage mangan, as the questions say
  auto ron = [&](int han, int fu, bool dealer) { return mahjong::RonPayment(BasePoints(han, fu, rules), dealer); };
  auto limitBase = [&](Limit limit) {
    for (int han = 1; han <= 13; ++han) {
      if (mahjong::LimitFor(han, 30, rules) == limit) return BasePoints(han, 30, rules);
    }
    return 0;
  };
  // The han of a limit, from its first to its last.
  auto hanOf = [&](Limit limit) {
    std::vector<int> hans;
    for (int han = 5; han <= 13; ++han) {
      if (mahjong::LimitFor(han, 30, rules) == limit) hans.push_back(han);
    }
    if (hans.empty()) return std::string();
    if (hans.size() == 1) return HanText(hans.front());
    return SmallNumber(hans.front()) + "～" + HanText(hans.back());
  };
  // The fewest fu that make `han` a mangan.
  auto manganFrom = [&](int han) {
    int fu = 20;
    while (mahjong::LimitFor(han, fu, rules) != Limit::Mangan) fu += 10;
    return FuText(fu);
  };
  // The limit of what a non-dealer receives on a ron.
  auto limitPaying = [&](int points) {
    for (int han = 1; han <= 13; ++han) {
      if (ron(han, 30, false) == points) return std::string(text::LimitName(mahjong::LimitFor(han, 30, rules)));
    }
    return std::string();
  };
  auto yakuWithHan = [](int closed, int open) {
    for (const mahjong::YakuDef& yaku : mahjong::YakuTable()) {
      if (yaku.closedHan == closed && yaku.openHan == open) return std::string(text::YakuName(yaku.id));
    }
    return std::string();
  };
  // The spoken names are the points read short: 3,900 サン・キュー, 2,600 ニー・ロク,
  // 7,700 ナナ・ナナ (and チッチ, from the Chinese for seven).
  const std::map<int, std::string> spoken = {{3900, "ザンク"}, {2600, "ニーロク"}, {7700, "ナナナナ（チッチ）"}};

  // Concealed 5p and 9s triplets, open and closed 9m quads, an open 1p triplet.
  const int ankouSimple = FuFor(FuKind::AnkouSimple, "234m678m555p78s22s", "9s");
  const int ankouTerminal = FuFor(FuKind::AnkouTerminal, "234m678m999s45p22s", "6p");
  const int minkanTerminal =
      FuFor(FuKind::MinkanTerminal, "777z567p22s45s", "6s", {mahjong::MakeMeld(MeldType::OpenKan, "9999m")});
  const int ankanTerminal =
      FuFor(FuKind::AnkanTerminal, "234p567p22s45s", "6s", {mahjong::MakeMeld(MeldType::ClosedKan, "9999m")});
  const int minkouTerminal =
      FuFor(FuKind::MinkouTerminal, "777z567p22s45s", "6s", {mahjong::MakeMeld(MeldType::Pon, "111p")});
  ASSERT_EQ(minkanTerminal * ankouTerminal, ankanTerminal * minkouTerminal) << "one ratio for open and closed";

  const std::vector<std::pair<TestId, std::string>> keys = {
      // A score is counted in han first; the picture's table lists the other steps.
      {TestId::CH1_TEST1, "翻数"},
      {TestId::CH1_TEST3, yakuWithHan(6, 5)},
      {TestId::CH2_TEST1, manganFrom(3)},
      {TestId::CH2_TEST2, manganFrom(4)},
      {TestId::CH2_TEST3, hanOf(Limit::Haneman)},
      {TestId::CH2_TEST4, hanOf(Limit::Baiman)},
      {TestId::CH2_TEST5, HanText([&] {
         int han = 1;
         while (mahjong::LimitFor(han, 30, rules) != Limit::KazoeYakuman) ++han;
         return han;
       }())},
      {TestId::CH3_TEST1, GroupedNumber(mahjong::RonPayment(limitBase(Limit::Mangan), false))},
      {TestId::CH3_TEST2, limitPaying(12000)},
      {TestId::CH3_TEST3, GroupedNumber(mahjong::RonPayment(limitBase(Limit::Sanbaiman), false))},
      {TestId::CH3_TEST4, limitPaying(16000)},
      {TestId::CH3_TEST5, SmallNumber(mahjong::YakumanBasePoints(1) / limitBase(Limit::Mangan))},
      {TestId::CH3_TEST6, GroupedNumber(mahjong::MakePayments(limitBase(Limit::Haneman), true, true).all)},
      {TestId::CH3_TEST7, GroupedNumber(mahjong::RonPayment(limitBase(Limit::Mangan), true))},
      {TestId::CH4_TEST1, FuText(FuFor(FuKind::Base, "234m678m555p78s22s", "9s"))},
      {TestId::CH4_TEST2, FuText(FuFor(FuKind::Tsumo, "234m678m555p78s22s", "9s", {}, true))},
      {TestId::CH4_TEST3, FuText(FuFor(FuKind::MenzenRon, "234m678m555p78s22s", "9s"))},
      {TestId::CH4_TEST6, FuText(ankouSimple)},
      {TestId::CH4_TEST7, FuText(ankouTerminal)},
      {TestId::CH4_TEST8, FuText(minkanTerminal)},
      {TestId::CH4_TEST9, FuText(ankanTerminal)},
      {TestId::CH4_TEST10, SmallNumber(minkanTerminal / minkouTerminal)},
      {TestId::CH4_TEST11, FuText(minkouTerminal)},
      // Base points are fu × 2^(han + 2): the two han of 場ゾロ.
      {TestId::CH5_TEST1, SmallNumber(std::countr_zero(static_cast<unsigned>(BasePoints(1, 30, rules) / 30)) - 1)},
      {TestId::CH5_TEST2, GroupedNumber(BasePoints(1, 30, rules))},
      {TestId::CH5_TEST3, GroupedNumber(BasePoints(4, 30, rules))},
      {TestId::CH5_TEST4, SmallNumber(mahjong::RonPayment(2000, false) / 2000)},
      {TestId::CH5_TEST5, SmallNumber(mahjong::MakePayments(2000, false, true).fromDealer / 2000)},
      {TestId::CH5_TEST6, GroupedNumber(mahjong::MakePayments(BasePoints(2, 30, rules), false, true).fromDealer)},
      {TestId::CH5_TEST8, spoken.at(ron(3, 30, false))},
      {TestId::CH5_TEST9, HanText([&] {
         int han = 1;
         while (ron(han, 30, true) != 11600 && han < 13) ++han;
         return han;
       }())},
      {TestId::CH5_TEST10, spoken.at(ron(2, 40, false))},
      {TestId::CH5_TEST11, spoken.at(ron(4, 30, false))},
  };
  std::set<int> pinned;
  for (const art::TestHand& hand : art::TestHands()) pinned.insert(hand.question);
  for (const auto& [q, key] : keys) {
    EXPECT_EQ(CorrectText(q), key) << "question " << static_cast<int>(q);
    EXPECT_TRUE(pinned.insert(static_cast<int>(q)).second) << "question " << static_cast<int>(q) << " twice";
  }
  EXPECT_EQ(pinned.size(), d.app().wiring().lessons.testContentsManager->size()) << "a key is pinned by nothing";
}

TEST_F(TestCatalogue, HoldsEveryQuestionAndNothingElse) {
  EXPECT_EQ(d.app().wiring().lessons.testContentsManager->size(), 41u);
  for (int v = 0; v < 41; ++v) {
    EXPECT_EQ(Question(static_cast<TestId>(v)).GetSprite()->name, "test/" + std::to_string(v));
  }
  EXPECT_THROW(Question(TestId::NOTHING), std::out_of_range);
  EXPECT_THROW(Question(static_cast<TestId>(-3)), std::out_of_range);
}

TEST_F(TestCatalogue, AnswersCountFromOne) {
  const auto& first = Question(TestId::CH1_TEST1);
  EXPECT_EQ(first.GetAnswerText(1), "基本点");
  EXPECT_EQ(first.GetAnswerText(4), "連荘数");
  EXPECT_EQ(first.GetCorrectAnswer(), Answer::ANSWER3);
  EXPECT_EQ(CorrectText(TestId::CH1_TEST1), "翻数");
  EXPECT_THROW(first.GetAnswerText(0), std::out_of_range);
  EXPECT_THROW(first.GetAnswerText(5), std::out_of_range);
}

TEST_F(TestCatalogue, RightAnswersOfSelectedQuestions) {
  const std::vector<std::pair<TestId, std::string>> cases = {
      {TestId::CH1_TEST3, "清一色"},    {TestId::CH2_TEST4, "８～10翻"},
      {TestId::CH3_TEST1, "8,000"},     {TestId::CH4_TEST2, "２符"},
      {TestId::CH4_TEST5, "嵌張待ち"},  {TestId::CH4_TEST10, "４"},
      {TestId::CH5_TEST3, "1,920"},     {TestId::CH5_TEST8, "ザンク"},
      {TestId::CH5_TEST10, "ニーロク"}, {TestId::CH5_TEST11, "ナナナナ（チッチ）"},
  };
  for (const auto& [q, text] : cases) EXPECT_EQ(CorrectText(q), text) << static_cast<int>(q);
}

TEST_F(TestCatalogue, TitlesWriteSmallNumbersFullWidth) {
  EXPECT_EQ(Question(TestId::CH1_TEST1).GetTitle(), "レッスン１　実力テスト１問目（全３問）");
  EXPECT_EQ(Question(TestId::CH4_TEST9).GetTitle(), "レッスン４　実力テスト９問目（全15問）");
  EXPECT_EQ(Question(TestId::CH4_TEST10).GetTitle(), "レッスン４　実力テスト10問目（全15問）");
  EXPECT_EQ(Question(TestId::CH5_TEST9).GetTitle(), "レッスン５　実力テスト９問目（全11問）");
  EXPECT_EQ(Question(TestId::CH5_TEST11).GetTitle(), "レッスン５　実力テスト11問目（全11問）");
  EXPECT_EQ(Question(TestId::CH3_TEST7).GetTitle(), "レッスン３　実力テスト７問目（全７問）");
}

TEST_F(TestCatalogue, LinksWalkEachChapterBothWays) {
  const std::vector<std::pair<int, int>> chapters = {{0, 2}, {3, 7}, {8, 14}, {15, 29}, {30, 40}};
  for (const auto& [first, last] : chapters) {
    SCOPED_TRACE("chapter from " + std::to_string(first));
    std::vector<int> forward, backward, expected;
    for (TestId q = static_cast<TestId>(first); q != TestId::NOTHING; q = Question(q).GetFollowingTestEnum()) {
      forward.push_back(static_cast<int>(q));
      ASSERT_LE(forward.size(), 20u);
    }
    for (TestId q = static_cast<TestId>(last); q != TestId::NOTHING; q = Question(q).GetPreviousTestEnum()) {
      backward.insert(backward.begin(), static_cast<int>(q));
      ASSERT_LE(backward.size(), 20u);
    }
    for (int v = first; v <= last; ++v) expected.push_back(v);
    EXPECT_EQ(forward, expected);
    EXPECT_EQ(backward, expected);
  }
}

TEST_F(TestCatalogue, TwinQuestionsDifferOnlyInTheirRightButton) {
  const std::vector<std::pair<TestId, TestId>> twins = {{TestId::CH3_TEST2, TestId::CH3_TEST4},
                                                        {TestId::CH4_TEST2, TestId::CH4_TEST3},
                                                        {TestId::CH4_TEST6, TestId::CH4_TEST7},
                                                        {TestId::CH4_TEST8, TestId::CH4_TEST9},
                                                        {TestId::CH4_TEST14, TestId::CH4_TEST15}};
  for (const auto& [a, b] : twins) {
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(Question(a).GetAnswerText(n), Question(b).GetAnswerText(n));
    EXPECT_NE(Question(a).GetCorrectAnswer(), Question(b).GetCorrectAnswer());
    EXPECT_NE(Question(a).GetSprite(), Question(b).GetSprite());
  }
}
