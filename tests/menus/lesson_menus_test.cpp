#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/lesson_fixture.h"
#include "scene/lesson_menu_parts.h"

using lesson_testing::LessonFixture;
using Util::GameEnum;

using LessonMenus = LessonFixture;

TEST_F(LessonMenus, ParagraphMenusOfferOnlyTheChaptersParagraphs) {
  const int paragraphs[] = {5, 5, 6, 8, 6};
  for (int chapter = 1; chapter <= 5; ++chapter) {
    const std::string panel = "SELECT_CHAPTER" + std::to_string(chapter) + "_PARAGRAPH/";
    for (int n = 0; n < 8; ++n) {
      const bool exists = d.app().scene().FindPath(panel + "SELECT_PARAGRAPH" + std::to_string(n)) != nullptr;
      EXPECT_EQ(exists, n < paragraphs[chapter - 1]) << panel << n;
    }
    for (const char* fixed : {"START_LESSON", "SELECT_SUMMARY", "SELECT_TEST", "BACK_SELECT_CHAPTER"}) {
      EXPECT_NE(d.app().scene().FindPath(panel + fixed), nullptr) << panel << fixed;
    }
  }
  EXPECT_EQ(d.Text("SELECT_CHAPTER4_PARAGRAPH/SELECT_PARAGRAPH0/Text"), "概要");
  EXPECT_EQ(d.Text("SELECT_CHAPTER4_PARAGRAPH/SELECT_PARAGRAPH6/Text"), "4-6　基本符の切り上げ");
  EXPECT_EQ(d.Text("SELECT_CHAPTER4_PARAGRAPH/SELECT_PARAGRAPH7/Text"), "4-7　符計算の例外");
  EXPECT_EQ(d.Text("SELECT_CHAPTER2_PARAGRAPH/SELECT_PARAGRAPH4/Text"), "2-4　(数え)役満になる条件");
  EXPECT_EQ(d.Text("SELECT_CHAPTER5_PARAGRAPH/SELECT_PARAGRAPH5/Text"), "5-5　30符・40符のアガリ点数");
  EXPECT_EQ(d.Text("SELECT_CHAPTER4_PARAGRAPH/Heading"), "第４章　基本符の計算方法");
  EXPECT_EQ(d.Text("SELECT_LESSON_CHAPTER/SELECT_CHAPTER1/Text"), "第１章　点数計算の手順");
  EXPECT_EQ(d.Text("SELECT_LESSON_CHAPTER/SELECT_SUMMARY_ONLY/Text"), "まとめだけ読む");
}

TEST(LessonMenuNames, ParagraphNameDropsOnlyThePageCount) {
  EXPECT_EQ(scene::ParagraphName("4-7　符計算の例外(1/3)"), "4-7　符計算の例外");
  EXPECT_EQ(scene::ParagraphName("4-7  Exceptions (1/3)"), "4-7  Exceptions");
  EXPECT_EQ(scene::ParagraphName("4-6　基本符の切り上げ"), "4-6　基本符の切り上げ");
  EXPECT_EQ(scene::ParagraphName("2-4　(数え)役満になる条件"), "2-4　(数え)役満になる条件");
  EXPECT_EQ(scene::ParagraphName("x(数え)"), "x(数え)");
  EXPECT_EQ(scene::ParagraphName(""), "");
}

TEST_F(LessonMenus, ParagraphOrSummaryOpensTheViewerOnItsPage) {
  struct Case {
    int chapter;
    std::string button;
    std::string page;
    std::string picture;
    std::string following;
  };
  const std::vector<Case> cases = {
      {3, "SELECT_PARAGRAPH4", "CH3_PR4_PG1", "lesson/19", "進む　＞＞"},
      {4, "SELECT_PARAGRAPH7", "CH4_PR7_PG1", "lesson/39", "進む　＞＞"},
      {5, "SELECT_SUMMARY", "CH5_SUM_PG1", "lesson/58", "進む　＞＞"},
      {1, "SELECT_SUMMARY", "CH1_SUM_PG1", "lesson/5", "実力テストに挑戦　＞＞"},
      {2, "START_LESSON", "CH2_PR0_PG1", "lesson/6", "進む　＞＞"},
      {2, "SELECT_PARAGRAPH0", "CH2_PR0_PG1", "lesson/6", "進む　＞＞"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button + " of chapter " + std::to_string(c.chapter));
    Enter(c.chapter, c.button);
    EXPECT_EQ(d.Active(), "LESSON_CONTENT");
    EXPECT_EQ(Lesson(), c.page);
    EXPECT_EQ(d.Object("LESSON_CONTENT/lessonImage")["picture"], c.picture);
    EXPECT_EQ(d.Text("LESSON_CONTENT/FOLLOWING/Text"), c.following);
    EXPECT_TRUE(d.Enabled("LESSON_CONTENT/FOLLOWING"));
  }
}

TEST_F(LessonMenus, TestChoiceOpensTheChaptersFirstQuestion) {
  Enter(2, "SELECT_TEST");
  EXPECT_EQ(d.Active(), "LESSON_TEST");
  EXPECT_EQ(Question(), "CH2_TEST1");
  EXPECT_EQ(d.Text("LESSON_TEST/titleText"), "レッスン２　実力テスト１問目（全５問）");
  EXPECT_EQ(d.Object("LESSON_TEST/testImage")["picture"], "test/3");
}

TEST_F(LessonMenus, SummaryOnlyChoiceReadsTheRunFromItsStart) {
  OpenChapterMenu();
  ClickAndSettle("SELECT_LESSON_CHAPTER/SELECT_SUMMARY_ONLY");
  EXPECT_EQ(d.Active(), "LESSON_CONTENT");
  EXPECT_EQ(Chapter(), "SUMMARY_ONLY");
  EXPECT_EQ(Lesson(), "SUM_CH1_PG1");
  EXPECT_EQ(d.Text("LESSON_CONTENT/titleText"), "1.点数計算の手順　まとめ");
  EXPECT_EQ(d.Text("LESSON_CONTENT/FOLLOWING/Text"), "進む　＞＞");
}

TEST_F(LessonMenus, BackKeepsThePositionUntilTheNextChoice) {
  Enter(3, "SELECT_PARAGRAPH2");
  ASSERT_EQ(Lesson(), "CH3_PR2_PG1");
  ClickAndSettle("LESSON_CONTENT/BACK_SELECT_PARAGRAPH");
  ClickAndSettle("SELECT_CHAPTER3_PARAGRAPH/BACK_SELECT_CHAPTER");
  EXPECT_EQ(d.Active(), "SELECT_LESSON_CHAPTER");
  EXPECT_EQ(Chapter(), "CHAPTER3");
  EXPECT_EQ(Lesson(), "CH3_PR2_PG1");
  ClickAndSettle("SELECT_LESSON_CHAPTER/BACK_TITLE");
  EXPECT_EQ(d.Active(), "TITLE");
  EXPECT_EQ(Chapter(), "CHAPTER3");
  // Choosing a chapter sets the chapter only.
  OpenChapterMenu();
  ClickAndSettle("SELECT_LESSON_CHAPTER/SELECT_CHAPTER5");
  EXPECT_EQ(Chapter(), "CHAPTER5");
  EXPECT_EQ(Lesson(), "CH3_PR2_PG1");
}

TEST_F(LessonMenus, MissingParagraphShowsThePageThatWasCurrent) {
  Enter(1, "SELECT_PARAGRAPH3");
  ClickAndSettle("LESSON_CONTENT/BACK_SELECT_PARAGRAPH");
  // Chapter 1 has no paragraph 5 (and no button for it); the facade leaves the page.
  d.app().wiring().lessonMenus.selectParagraphFacade->OnPointerClick(
      GameEnum::SelectParagraphSceneButton::SELECT_PARAGRAPH5);
  d.Wait(kSwitch);
  EXPECT_EQ(d.Active(), "LESSON_CONTENT");
  EXPECT_EQ(Lesson(), "CH1_PR3_PG1");
  EXPECT_EQ(d.Text("LESSON_CONTENT/titleText"), "1-3　符計算が必要ない場合");
}

TEST_F(LessonMenus, SecondClickDuringTheSwitchIsNotDelivered) {
  OpenChapterMenu();
  ASSERT_TRUE(d.Click("SELECT_LESSON_CHAPTER/SELECT_CHAPTER2"));
  EXPECT_FALSE(d.Click("SELECT_LESSON_CHAPTER/SELECT_CHAPTER4"));
  d.Wait(kSwitch);
  EXPECT_EQ(d.Active(), "SELECT_CHAPTER2_PARAGRAPH");
  EXPECT_EQ(Chapter(), "CHAPTER2");
}
