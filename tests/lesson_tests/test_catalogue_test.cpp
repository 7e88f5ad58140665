#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "lesson_tests/test_content.h"
#include "scene/wiring.h"
#include "support/driver.h"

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

}  // namespace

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
