#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/game_enum.h"
#include "lessons/lesson_fixture.h"

using lesson_testing::LessonFixture;
using Util::GameEnum;

namespace {

std::string PageName(int v) { return std::string(Util::ToName(static_cast<GameEnum::LessonContent>(v))); }

}  // namespace

using LessonViewer = LessonFixture;

// Each chapter read from its start: every page in order with the right caption, into
// the test at the chapter's first question, and back from there to the last page.
TEST_F(LessonViewer, EachChapterReadsThroughIntoItsTestAndBack) {
  struct Case {
    int chapter;
    int first;
    int last;
    std::string firstQuestion;
  };
  const std::vector<Case> cases = {{1, 0, 5, "CH1_TEST1"},
                                   {2, 6, 13, "CH2_TEST1"},
                                   {3, 14, 23, "CH3_TEST1"},
                                   {4, 24, 45, "CH4_TEST1"},
                                   {5, 46, 59, "CH5_TEST1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("chapter " + std::to_string(c.chapter));
    Enter(c.chapter, "START_LESSON");
    for (int v = c.first; v <= c.last; ++v) {
      ASSERT_EQ(Lesson(), PageName(v));
      EXPECT_EQ(d.Object("LESSON_CONTENT/lessonImage")["picture"], "lesson/" + std::to_string(v));
      EXPECT_EQ(d.Text("LESSON_CONTENT/FOLLOWING/Text"), v == c.last ? "実力テストに挑戦　＞＞" : "進む　＞＞");
      ASSERT_TRUE(d.Click("LESSON_CONTENT/FOLLOWING"));
      if (v < c.last) {
        EXPECT_EQ(d.Active(), "LESSON_CONTENT");  // a step inside the panel
      }
    }
    d.Wait(kSwitch);
    EXPECT_EQ(d.Active(), "LESSON_TEST");
    EXPECT_EQ(Question(), c.firstQuestion);
    EXPECT_EQ(Lesson(), PageName(c.last));  // the page stays on the chapter's last page

    ClickAndSettle("LESSON_TEST/PREVIOUS");
    EXPECT_EQ(d.Active(), "LESSON_CONTENT");
    EXPECT_EQ(Lesson(), PageName(c.last));
    EXPECT_EQ(d.Text("LESSON_CONTENT/FOLLOWING/Text"), "実力テストに挑戦　＞＞");
    EXPECT_TRUE(d.Enabled("LESSON_CONTENT/FOLLOWING"));

    ClickAndSettle("LESSON_CONTENT/BACK_SELECT_PARAGRAPH");
    EXPECT_EQ(d.Active(), "SELECT_CHAPTER" + std::to_string(c.chapter) + "_PARAGRAPH");
  }
}

TEST_F(LessonViewer, PreviousOnAChaptersFirstPageReturnsToItsParagraphMenu) {
  Enter(2, "START_LESSON");
  ClickAndSettle("LESSON_CONTENT/PREVIOUS");
  EXPECT_EQ(d.Active(), "SELECT_CHAPTER2_PARAGRAPH");
  EXPECT_EQ(Lesson(), "CH2_PR0_PG1");
}

TEST_F(LessonViewer, ChapterEnteredAtItsSummaryStepsBackIntoItsParagraphs) {
  Enter(1, "SELECT_SUMMARY");
  ASSERT_EQ(Lesson(), "CH1_SUM_PG1");
  ASSERT_TRUE(d.Click("LESSON_CONTENT/PREVIOUS"));
  EXPECT_EQ(Lesson(), "CH1_PR4_PG1");
  EXPECT_EQ(d.Text("LESSON_CONTENT/titleText"), "1-4　符計算が必要な場合");
  EXPECT_EQ(d.Text("LESSON_CONTENT/FOLLOWING/Text"), "進む　＞＞");
}

TEST_F(LessonViewer, ChapterEnteredAtAParagraphRunsOnIntoItsTest) {
  Enter(4, "SELECT_PARAGRAPH3");
  std::vector<std::string> seen;
  while (d.Text("LESSON_CONTENT/FOLLOWING/Text") == "進む　＞＞" && seen.size() < 40) {
    seen.push_back(Lesson());
    ASSERT_TRUE(d.Click("LESSON_CONTENT/FOLLOWING"));
  }
  seen.push_back(Lesson());
  ASSERT_TRUE(d.Click("LESSON_CONTENT/FOLLOWING"));
  std::vector<std::string> expected;
  for (int v = 28; v <= 45; ++v) expected.push_back(PageName(v));
  EXPECT_EQ(seen, expected);
  d.Wait(kSwitch);
  EXPECT_EQ(d.Active(), "LESSON_TEST");
  EXPECT_EQ(Question(), "CH4_TEST1");
}

TEST_F(LessonViewer, SummaryOnlyRunEndsAtTheChapterMenuAndAnInertButton) {
  OpenChapterMenu();
  ClickAndSettle("SELECT_LESSON_CHAPTER/SELECT_SUMMARY_ONLY");
  // Previous on the run's first page: back to the chapter menu.
  ClickAndSettle("LESSON_CONTENT/PREVIOUS");
  EXPECT_EQ(d.Active(), "SELECT_LESSON_CHAPTER");
  EXPECT_EQ(Lesson(), "SUM_CH1_PG1");

  ClickAndSettle("SELECT_LESSON_CHAPTER/SELECT_SUMMARY_ONLY");
  for (int v = 60; v < 69; ++v) {
    ASSERT_EQ(Lesson(), PageName(v));
    EXPECT_EQ(d.Text("LESSON_CONTENT/FOLLOWING/Text"), "進む　＞＞");  // never the test
    ASSERT_TRUE(d.Click("LESSON_CONTENT/FOLLOWING"));
  }
  EXPECT_EQ(Lesson(), "SUM_CH5_PG2");
  EXPECT_EQ(d.Text("LESSON_CONTENT/titleText"), "5.基本点と得点の受け渡し　まとめ(2/2)");
  EXPECT_EQ(d.Object("LESSON_CONTENT/lessonImage")["picture"], "lesson/59");
  EXPECT_EQ(d.Text("LESSON_CONTENT/FOLLOWING/Text"), "");
  EXPECT_FALSE(d.Enabled("LESSON_CONTENT/FOLLOWING"));
  EXPECT_FALSE(d.Click("LESSON_CONTENT/FOLLOWING"));
  EXPECT_EQ(Lesson(), "SUM_CH5_PG2");

  ASSERT_TRUE(d.Click("LESSON_CONTENT/PREVIOUS"));
  EXPECT_EQ(Lesson(), "SUM_CH5_PG1");
  EXPECT_EQ(d.Text("LESSON_CONTENT/FOLLOWING/Text"), "進む　＞＞");
  EXPECT_TRUE(d.Enabled("LESSON_CONTENT/FOLLOWING"));

  ClickAndSettle("LESSON_CONTENT/BACK_SELECT_PARAGRAPH");
  EXPECT_EQ(d.Active(), "SELECT_LESSON_CHAPTER");
  EXPECT_EQ(Chapter(), "SUMMARY_ONLY");
}

TEST_F(LessonViewer, InertFollowingButtonComesBackWhenTheRunIsReadAgain) {
  OpenChapterMenu();
  ClickAndSettle("SELECT_LESSON_CHAPTER/SELECT_SUMMARY_ONLY");
  for (int v = 60; v < 69; ++v) ASSERT_TRUE(d.Click("LESSON_CONTENT/FOLLOWING"));
  ASSERT_FALSE(d.Enabled("LESSON_CONTENT/FOLLOWING"));
  ClickAndSettle("LESSON_CONTENT/BACK_SELECT_PARAGRAPH");
  ClickAndSettle("SELECT_LESSON_CHAPTER/SELECT_SUMMARY_ONLY");
  EXPECT_EQ(Lesson(), "SUM_CH1_PG1");
  EXPECT_TRUE(d.Enabled("LESSON_CONTENT/FOLLOWING"));
  EXPECT_EQ(d.Text("LESSON_CONTENT/FOLLOWING/Text"), "進む　＞＞");
}

TEST_F(LessonViewer, BackOnAChapterPageReturnsToThatChaptersMenu) {
  Enter(5, "SELECT_PARAGRAPH3");
  ASSERT_TRUE(d.Click("LESSON_CONTENT/FOLLOWING"));
  ClickAndSettle("LESSON_CONTENT/BACK_SELECT_PARAGRAPH");
  EXPECT_EQ(d.Active(), "SELECT_CHAPTER5_PARAGRAPH");
  EXPECT_EQ(Lesson(), "CH5_PR3_PG2");
}

TEST_F(LessonViewer, PageStepsDoNotFadeOrBlockButtons) {
  Enter(3, "START_LESSON");
  ASSERT_TRUE(d.Click("LESSON_CONTENT/FOLLOWING"));
  // No frame has passed: the new page is written and nothing is fading or blocked.
  EXPECT_EQ(d.Text("LESSON_CONTENT/titleText"), "3-1　満貫の得点");
  EXPECT_EQ(d.Object("LESSON_CONTENT")["opacity"], 1.0);
  for (const char* button : {"PREVIOUS", "BACK_SELECT_PARAGRAPH", "FOLLOWING"}) {
    EXPECT_TRUE(d.Enabled(std::string("LESSON_CONTENT/") + button)) << button;
  }
  ASSERT_TRUE(d.Click("LESSON_CONTENT/PREVIOUS"));
  EXPECT_EQ(Lesson(), "CH3_PR0_PG1");
  EXPECT_EQ(d.Active(), "LESSON_CONTENT");
}
