#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "art/picture_checks.h"
#include "lesson_tests/test_coach.h"
#include "lessons/lesson_fixture.h"

using lesson_testing::LessonFixture;
using Util::GameEnum;
using TestId = GameEnum::TestContent;

namespace {

TEST(TestHints, OneLineForEachQuestionThatLeavesTheAnswerToTheLearner) {
  testing_support::Driver d;
  const auto& catalogue = *d.app().wiring().lessons.testContentsManager;
  std::set<std::string> seen;
  for (int v = 0; v < 41; ++v) {
    const auto question = static_cast<TestId>(v);
    const std::string& hint = LessonTest::TestHint(question);
    SCOPED_TRACE("question " + std::to_string(v) + ": " + hint);
    EXPECT_FALSE(hint.empty());
    EXPECT_EQ(hint.find('\n'), std::string::npos);
    // One line of the 40 px label under a 1000 px picture.
    EXPECT_LE(picture_checks::TextUnits(hint), 44);
    EXPECT_TRUE(seen.insert(hint).second) << "the same hint as another question";
    const auto& content = catalogue.GetTestContent(question);
    const std::string right = content.GetAnswerText(static_cast<int>(content.GetCorrectAnswer()) + 1);
    EXPECT_EQ(hint.find(right), std::string::npos) << "gives away " << right;
  }
  EXPECT_THROW(LessonTest::TestHint(TestId::NOTHING), std::out_of_range);
  EXPECT_EQ(LessonTest::LessonTestCoach::FirstTryMessage(11, 9), "11問中9問を１回目で正解");
}

class Coach : public LessonFixture {
 protected:
  void OpenTest(int chapter) {
    Enter(chapter, "SELECT_TEST");
    ASSERT_EQ(d.Active(), "LESSON_TEST");
  }
  // Answers the current question and waits out its mark (and the step after a right one).
  void Answer(const std::string& button) {
    ASSERT_TRUE(d.Click("LESSON_TEST/" + button));
    d.Wait(1.05);
  }
  std::string Hint() { return d.Text("LESSON_TEST/hintText"); }
  std::string FirstTry() { return d.Text("LESSON_TEST/firstTryText"); }
};

}  // namespace

TEST_F(Coach, HintAfterAWrongAnswerStaysUntilTheQuestionChanges) {
  OpenTest(3);
  EXPECT_EQ(Hint(), "");
  ASSERT_TRUE(d.Click("LESSON_TEST/ANSWER1"));  // wrong: the right one is ANSWER3
  EXPECT_EQ(Hint(), LessonTest::TestHint(TestId::CH3_TEST1));
  EXPECT_TRUE(d.Visible("LESSON_TEST/hintText"));
  d.Wait(1.05);
  EXPECT_EQ(Hint(), LessonTest::TestHint(TestId::CH3_TEST1));  // outlives the mark
  Answer("ANSWER2");
  EXPECT_EQ(Hint(), LessonTest::TestHint(TestId::CH3_TEST1));
  // A right answer leaves it until its step to the next question.
  ASSERT_TRUE(d.Click("LESSON_TEST/ANSWER3"));
  EXPECT_EQ(Hint(), LessonTest::TestHint(TestId::CH3_TEST1));
  d.Wait(1.05);
  ASSERT_EQ(Question(), "CH3_TEST2");
  EXPECT_EQ(Hint(), "");

  // Stepping by hand changes the question too, and each question has its own hint.
  Answer("ANSWER1");
  EXPECT_EQ(Hint(), LessonTest::TestHint(TestId::CH3_TEST2));
  ASSERT_TRUE(d.Click("LESSON_TEST/PREVIOUS"));
  EXPECT_EQ(Hint(), "");
  Answer("ANSWER4");
  EXPECT_EQ(Hint(), LessonTest::TestHint(TestId::CH3_TEST1));
  ASSERT_TRUE(d.Click("LESSON_TEST/FOLLOWING"));
  EXPECT_EQ(Hint(), "");

  // Leaving the screen takes it away; coming back starts clean.
  Answer("ANSWER1");
  ClickAndSettle("LESSON_TEST/BACK_SELECT_PARAGRAPH");
  EXPECT_EQ(Hint(), "");
  ClickAndSettle("SELECT_CHAPTER3_PARAGRAPH/SELECT_TEST");
  EXPECT_EQ(Hint(), "");
}

TEST_F(Coach, LastRightAnswerCountsTheFirstTriesSinceTheTestWasEntered) {
  OpenTest(1);  // right answers: ANSWER3, ANSWER2, ANSWER4
  Answer("ANSWER1");
  Answer("ANSWER3");  // right, but not at the first try
  ASSERT_EQ(Question(), "CH1_TEST2");
  EXPECT_EQ(FirstTry(), "");  // only the last question's right answer says it
  Answer("ANSWER2");
  ASSERT_EQ(Question(), "CH1_TEST3");
  Answer("ANSWER1");  // a wrong answer on the last question says nothing yet
  EXPECT_EQ(FirstTry(), "");
  ASSERT_TRUE(d.Click("LESSON_TEST/ANSWER4"));
  EXPECT_EQ(FirstTry(), "3問中1問を１回目で正解");
  d.Wait(1.05);
  EXPECT_EQ(FirstTry(), "3問中1問を１回目で正解");
  EXPECT_TRUE(d.Visible("LESSON_TEST/firstTryText"));
  // It stays on the screen, also while the learner looks back at a question...
  ASSERT_TRUE(d.Click("LESSON_TEST/PREVIOUS"));
  EXPECT_EQ(FirstTry(), "3問中1問を１回目で正解");
  ASSERT_TRUE(d.Click("LESSON_TEST/FOLLOWING"));
  // ...and goes when the screen is left.
  ClickAndSettle("LESSON_TEST/FOLLOWING");
  ASSERT_EQ(d.Active(), "SELECT_LESSON_CHAPTER");
  EXPECT_EQ(FirstTry(), "");

  // Entering again starts a new count. A question passed over unanswered is no right
  // first try, and a later wrong answer does not undo one.
  ClickAndSettle("SELECT_LESSON_CHAPTER/SELECT_CHAPTER1");
  ClickAndSettle("SELECT_CHAPTER1_PARAGRAPH/SELECT_TEST");
  ASSERT_EQ(Question(), "CH1_TEST1");
  EXPECT_EQ(FirstTry(), "");
  ASSERT_TRUE(d.Click("LESSON_TEST/FOLLOWING"));
  Answer("ANSWER2");
  ASSERT_EQ(Question(), "CH1_TEST3");
  ASSERT_TRUE(d.Click("LESSON_TEST/PREVIOUS"));
  Answer("ANSWER3");  // CH1_TEST2 again, wrong now
  ASSERT_TRUE(d.Click("LESSON_TEST/FOLLOWING"));
  ASSERT_TRUE(d.Click("LESSON_TEST/ANSWER4"));
  EXPECT_EQ(FirstTry(), "3問中2問を１回目で正解");
}

TEST_F(Coach, AWholeChapterRightAtTheFirstTry) {
  OpenTest(2);  // right answers: ANSWER3, ANSWER2, ANSWER3, ANSWER2, ANSWER4
  for (const char* right : {"ANSWER3", "ANSWER2", "ANSWER3", "ANSWER2"}) Answer(right);
  ASSERT_EQ(Question(), "CH2_TEST5");
  ASSERT_TRUE(d.Click("LESSON_TEST/ANSWER4"));
  EXPECT_EQ(FirstTry(), "5問中5問を１回目で正解");
  EXPECT_EQ(Hint(), "");
  d.Wait(1.05);
  // Back to the lessons from the first question leaves the screen as well.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(d.Click("LESSON_TEST/PREVIOUS"));
  ClickAndSettle("LESSON_TEST/PREVIOUS");
  ASSERT_EQ(d.Active(), "LESSON_CONTENT");
  EXPECT_EQ(FirstTry(), "");
}
