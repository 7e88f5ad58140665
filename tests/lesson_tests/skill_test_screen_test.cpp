/*
 * Drives the lesson mode's test screen through the real scene: a click, a wait in scene time, then
 * a look at the panel's state, captions, marks and sounds. An answer click shows a mark, hides the
 * answer captions and locks the buttons for about a second; a right answer then steps to the next
 * question, except on the last one. The tests get to the screen through the menus, so the chapter
 * and the question are set the way the application sets them. Moves within the test show at once,
 * while moves to another panel need the fixture's switch wait.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/lesson_fixture.h"

using lesson_testing::LessonFixture;
using Util::GameEnum;

namespace {

const char* const kAnswers[] = {"ANSWER1", "ANSWER2", "ANSWER3", "ANSWER4"};
// Locked together with the answers while a mark shows, so the question cannot be changed by hand
// before the mark ends.
const char* const kScreenButtons[] = {"PREVIOUS", "BACK_SELECT_PARAGRAPH", "FOLLOWING"};

class TestScreen : public LessonFixture {
 protected:
  /// Opens chapter n's test and steps forward to its question number k (from 1).
  void OpenQuestion(int chapter, int k) {
    Enter(chapter, "SELECT_TEST");
    // A failed ASSERT inside Enter ends only that helper, so the active panel is checked again
    // before any stepping.
    ASSERT_EQ(d.Active(), "LESSON_TEST");
    // k = 3 clicks twice and k = 1 not at all. A k beyond the chapter's last question would leave
    // the test screen, as FOLLOWING there opens the chapter menu.
    for (int i = 1; i < k; ++i) ASSERT_TRUE(d.Click("LESSON_TEST/FOLLOWING"));
  }
  std::string Path(const std::string& name) { return "LESSON_TEST/" + name; }
  // Callers rely on a call emptying the record, so one made just before a click leaves only that
  // click's sounds for the next call.
  std::vector<nlohmann::json> Sounds() { return d.Run("sounds")["sounds"].get<std::vector<nlohmann::json>>(); }
  // Uses up the recorded sounds through Sounds(), so ask once per click.
  bool Played(const std::string& button, const std::string& clip) {
    for (const auto& s : Sounds()) {
      const std::string player = s["player"];
      // The button name only has to end the player's name. The length test comes first because the
      // unsigned subtraction would wrap for a shorter player name, and compare would then throw.
      if (s["clip"] == clip && player.size() >= button.size() &&
          player.compare(player.size() - button.size(), button.size(), button) == 0) {
        return true;
      }
    }
    return false;
  }
};

}  // namespace

TEST_F(TestScreen, RightAnswerMarksForASecondThenMovesOn) {
  OpenQuestion(2, 3);
  ASSERT_EQ(Question(), "CH2_TEST3");
  // Taken before the click for the alpha comparison at the end; the colour channels are compared
  // on the labels themselves.
  const auto colourBefore = d.Object(Path("ANSWER1/Text"));
  Sounds();  // drop the sounds so far

  ASSERT_TRUE(d.Click(Path("ANSWER3")));
  EXPECT_TRUE(Played("ANSWER3", "correct"));
  EXPECT_TRUE(d.Visible(Path("ANSWER3/CorrectMark")));
  EXPECT_FALSE(d.Visible(Path("ANSWER3/WrongMark")));
  for (const char* a : kAnswers) {
    EXPECT_FALSE(d.Enabled(Path(a))) << a;
    const auto caption = d.Object(Path(std::string(a) + "/Text"));
    EXPECT_EQ(caption["alpha"], 0.0) << a;
    EXPECT_TRUE(caption["drawn"].get<bool>()) << a;  // transparent, not switched off
  }
  for (const char* b : kScreenButtons) EXPECT_FALSE(d.Enabled(Path(b))) << b;
  // Refused clicks must leave nothing behind: the question reached below is CH2_TEST4, one step on
  // from CH2_TEST3 and not two.
  EXPECT_FALSE(d.Click(Path("ANSWER1")));
  EXPECT_FALSE(d.Click(Path("FOLLOWING")));

  // The two waits bracket the one-second mark: 0.9 is still inside it, 0.9 + 0.2 = 1.1 is past it.
  d.Wait(0.9);
  EXPECT_EQ(Question(), "CH2_TEST3");  // still marking
  d.Wait(0.2);
  EXPECT_FALSE(d.Visible(Path("ANSWER3/CorrectMark")));
  EXPECT_EQ(Question(), "CH2_TEST4");
  // Title and caption show that the panel was filled again for the new question, not just that the
  // state moved on.
  EXPECT_EQ(d.Text(Path("titleText")), "レッスン２　実力テスト４問目（全５問）");
  EXPECT_EQ(d.Text(Path("ANSWER2/Text")), "８～10翻");
  EXPECT_EQ(d.Active(), "LESSON_TEST");
  for (const char* a : kAnswers) {
    EXPECT_TRUE(d.Enabled(Path(a))) << a;
    EXPECT_EQ(d.Object(Path(std::string(a) + "/Text"))["alpha"], 1.0) << a;
  }
  for (const char* b : kScreenButtons) EXPECT_TRUE(d.Enabled(Path(b))) << b;
  // The colour itself came back unchanged.
  const auto colourAfter = d.Object(Path("ANSWER1/Text"));
  EXPECT_EQ(colourAfter["alpha"], colourBefore["alpha"]);
  const auto& facade = *d.app().wiring().lessons.lessonTestFacade;
  for (const engine::TextLabel* label : facade.transitTextComponents) {
    EXPECT_EQ(label->color.r, scene::look::kAnswerText.r);
    EXPECT_EQ(label->color.g, scene::look::kAnswerText.g);
    EXPECT_EQ(label->color.b, scene::look::kAnswerText.b);
  }
}

// Hiding the captions may touch alpha only; writing a whole colour would change r, g and b as
// well.
TEST_F(TestScreen, LabelsKeepTheirColourWhileTransparent) {
  OpenQuestion(1, 1);
  ASSERT_TRUE(d.Click(Path("ANSWER1")));  // wrong
  const auto& facade = *d.app().wiring().lessons.lessonTestFacade;
  // With an empty list the loops below would pass without checking a single label.
  ASSERT_FALSE(facade.transitTextComponents.empty());
  for (const engine::TextLabel* label : facade.transitTextComponents) {
    EXPECT_EQ(label->color.a, 0.0f);
    EXPECT_EQ(label->color.r, scene::look::kAnswerText.r);
    EXPECT_EQ(label->color.g, scene::look::kAnswerText.g);
    EXPECT_EQ(label->color.b, scene::look::kAnswerText.b);
    EXPECT_TRUE(label->drawn);
  }
  d.Wait(1.05);
  for (const engine::TextLabel* label : facade.transitTextComponents) EXPECT_EQ(label->color.a, 1.0f);
}

TEST_F(TestScreen, RightAnswerOnTheLastQuestionStaysThere) {
  OpenQuestion(2, 5);
  ASSERT_EQ(Question(), "CH2_TEST5");
  EXPECT_EQ(d.Text(Path("FOLLOWING/Text")), "レッスン選択画面へ");
  ASSERT_TRUE(d.Click(Path("ANSWER4")));
  EXPECT_TRUE(d.Visible(Path("ANSWER4/CorrectMark")));
  // Half a second longer than the mark, so that a wrongly scheduled step would have happened by
  // now.
  d.Wait(1.5);
  EXPECT_FALSE(d.Visible(Path("ANSWER4/CorrectMark")));
  EXPECT_EQ(Question(), "CH2_TEST5");
  EXPECT_EQ(d.Active(), "LESSON_TEST");
  EXPECT_EQ(d.Text(Path("FOLLOWING/Text")), "レッスン選択画面へ");
  ClickAndSettle(Path("FOLLOWING"));
  EXPECT_EQ(d.Active(), "SELECT_LESSON_CHAPTER");
  // Leaving the screen does not reset the current question.
  EXPECT_EQ(Question(), "CH2_TEST5");
}

TEST_F(TestScreen, WrongAnswerMarksForASecondAndTheQuestionStays) {
  OpenQuestion(3, 2);
  Sounds();
  ASSERT_TRUE(d.Click(Path("ANSWER1")));
  EXPECT_TRUE(Played("ANSWER1", "wrong"));
  EXPECT_TRUE(d.Visible(Path("ANSWER1/WrongMark")));
  EXPECT_FALSE(d.Visible(Path("ANSWER1/CorrectMark")));
  // A wrong answer locks the screen's own buttons too, although no step follows it.
  EXPECT_FALSE(d.Enabled(Path("BACK_SELECT_PARAGRAPH")));
  d.Wait(1.05);
  EXPECT_FALSE(d.Visible(Path("ANSWER1/WrongMark")));
  EXPECT_EQ(Question(), "CH3_TEST2");
  EXPECT_TRUE(d.Enabled(Path("ANSWER1")));
  // It can be answered again, and right this time.
  ASSERT_TRUE(d.Click(Path("ANSWER2")));
  d.Wait(1.05);
  EXPECT_EQ(Question(), "CH3_TEST3");
}

TEST_F(TestScreen, PreviousFromTheFirstQuestionOpensTheChaptersLastPage) {
  OpenQuestion(1, 1);
  ClickAndSettle(Path("PREVIOUS"));
  EXPECT_EQ(d.Active(), "LESSON_CONTENT");
  EXPECT_EQ(Lesson(), "CH1_SUM_PG1");
  EXPECT_EQ(Question(), "CH1_TEST1");

  // Works from the lesson page left open above, because the fixture opens the chapter menu by the
  // switch itself.
  OpenQuestion(4, 1);
  ClickAndSettle(Path("PREVIOUS"));
  EXPECT_EQ(Lesson(), "CH4_SUM_PG4");
  // This caption marks the page as the chapter's last: the next thing forward is the test.
  EXPECT_EQ(d.Text("LESSON_CONTENT/FOLLOWING/Text"), "実力テストに挑戦　＞＞");
}

TEST_F(TestScreen, LastPageFollowsTheChapterNotTheQuestion) {
  OpenQuestion(4, 1);
  // Chapter 4 stays open while the question now belongs to chapter 1. A page chosen by the
  // question would be CH1_SUM_PG1.
  d.app().wiring().lessons.currentTestManager->SetCurrentTestEnum(GameEnum::TestContent::CH1_TEST1);
  ClickAndSettle(Path("PREVIOUS"));
  EXPECT_EQ(Lesson(), "CH4_SUM_PG4");
}

TEST_F(TestScreen, StepsInsideTheChapterAndBackToItsMenu) {
  OpenQuestion(5, 11);
  EXPECT_EQ(Question(), "CH5_TEST11");
  EXPECT_EQ(d.Text(Path("ANSWER3/Text")), "ナナナナ（チッチ）");
  EXPECT_EQ(d.Object(Path("testImage"))["picture"], "test/40");
  ASSERT_TRUE(d.Click(Path("PREVIOUS")));
  EXPECT_EQ(Question(), "CH5_TEST10");
  EXPECT_EQ(d.Text(Path("FOLLOWING/Text")), "進む　＞＞");
  // Read straight after the click, with no wait: a step inside the chapter does not fade the
  // panel.
  EXPECT_EQ(d.Object("LESSON_TEST")["opacity"], 1.0);
  ClickAndSettle(Path("BACK_SELECT_PARAGRAPH"));
  EXPECT_EQ(d.Active(), "SELECT_CHAPTER5_PARAGRAPH");
  EXPECT_EQ(Question(), "CH5_TEST10");
}
