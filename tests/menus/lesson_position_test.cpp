#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "menus/lesson_position.h"
#include "scene/wiring.h"
#include "support/driver.h"

using Util::GameEnum;
using Chapter = GameEnum::LessonChapter;
using Lesson = GameEnum::LessonContent;
using TestId = GameEnum::TestContent;
using Canvas = GameEnum::Canvas;

namespace {

// The four position components wired to one chapter, as the scene wires them.
struct Position {
  Util::CurrentChapterManager chapter;
  Util::CurrentLessonManager lesson;
  Util::CurrentTestManager test;
  Util::SelectParagraphCanvasGetter paragraphMenu;

  Position() {
    lesson.currentChapterManager = &chapter;
    test.currentChapterManager = &chapter;
    paragraphMenu.currentChapterManager = &chapter;
  }
};

constexpr Lesson kUnchanged = Lesson::CH2_PR3_PG1;  // a page no chapter setter gives

}  // namespace

TEST(LessonPosition, FreshSceneStartsAtTheFirstEnumerators) {
  testing_support::Driver d;
  auto state = d.State();
  EXPECT_EQ(state["chapter"], "CHAPTER1");
  EXPECT_EQ(state["lesson"], "CH1_PR0_PG1");
  EXPECT_EQ(state["test"], "CH1_TEST1");
}

TEST(LessonPosition, ParagraphsOpenAtTheirFirstPageAndStrangersChangeNothing) {
  struct Case {
    Chapter chapter;
    std::int32_t paragraph;
    Lesson expected;
  };
  const std::vector<Case> cases = {
      {Chapter::CHAPTER1, 0, Lesson::CH1_PR0_PG1}, {Chapter::CHAPTER1, 4, Lesson::CH1_PR4_PG1},
      {Chapter::CHAPTER1, 5, kUnchanged},          {Chapter::CHAPTER2, 1, Lesson::CH2_PR1_PG1},
      {Chapter::CHAPTER2, 2, Lesson::CH2_PR2_PG1}, {Chapter::CHAPTER2, 5, kUnchanged},
      {Chapter::CHAPTER3, 4, Lesson::CH3_PR4_PG1}, {Chapter::CHAPTER3, 5, Lesson::CH3_PR5_PG1},
      {Chapter::CHAPTER3, 6, kUnchanged},          {Chapter::CHAPTER4, 5, Lesson::CH4_PR5_PG1},
      {Chapter::CHAPTER4, 6, Lesson::CH4_PR6_PG1}, {Chapter::CHAPTER4, 7, Lesson::CH4_PR7_PG1},
      {Chapter::CHAPTER4, 8, kUnchanged},          {Chapter::CHAPTER5, 1, Lesson::CH5_PR1_PG1},
      {Chapter::CHAPTER5, 5, Lesson::CH5_PR5_PG1}, {Chapter::CHAPTER5, 6, kUnchanged},
      {Chapter::SUMMARY_ONLY, 0, kUnchanged},      {Chapter::SUMMARY_ONLY, 1, kUnchanged},
      {static_cast<Chapter>(6), 0, kUnchanged},    {static_cast<Chapter>(-1), 0, kUnchanged},
  };
  for (const Case& c : cases) {
    Position p;
    p.chapter.SetChapter(c.chapter);
    p.lesson.SetCurrentLessonEnum(kUnchanged);
    p.lesson.SetCurrentLesson(c.paragraph);
    EXPECT_EQ(p.lesson.GetCurrentLessonContentEnum(), c.expected)
        << "chapter " << static_cast<int>(c.chapter) << " paragraph " << c.paragraph;
  }
  for (int chapter = 0; chapter <= 5; ++chapter) {
    Position p;
    p.chapter.SetChapter(static_cast<Chapter>(chapter));
    p.lesson.SetCurrentLessonEnum(kUnchanged);
    p.lesson.SetCurrentLesson(-1);
    EXPECT_EQ(p.lesson.GetCurrentLessonContentEnum(), kUnchanged) << "chapter " << chapter;
  }
}

TEST(LessonPosition, ChapterEndsAndTheirPredicates) {
  struct Case {
    Chapter chapter;
    Lesson first;
    Lesson summary;
    Lesson last;
    TestId firstTest;
    Canvas menu;
  };
  const std::vector<Case> cases = {
      {Chapter::CHAPTER1, Lesson::CH1_PR0_PG1, Lesson::CH1_SUM_PG1, Lesson::CH1_SUM_PG1, TestId::CH1_TEST1,
       Canvas::SELECT_CHAPTER1_PARAGRAPH},
      {Chapter::CHAPTER2, Lesson::CH2_PR0_PG1, Lesson::CH2_SUM_PG1, Lesson::CH2_SUM_PG1, TestId::CH2_TEST1,
       Canvas::SELECT_CHAPTER2_PARAGRAPH},
      {Chapter::CHAPTER3, Lesson::CH3_PR0_PG1, Lesson::CH3_SUM_PG1, Lesson::CH3_SUM_PG2, TestId::CH3_TEST1,
       Canvas::SELECT_CHAPTER3_PARAGRAPH},
      {Chapter::CHAPTER4, Lesson::CH4_PR0_PG1, Lesson::CH4_SUM_PG1, Lesson::CH4_SUM_PG4, TestId::CH4_TEST1,
       Canvas::SELECT_CHAPTER4_PARAGRAPH},
      {Chapter::CHAPTER5, Lesson::CH5_PR0_PG1, Lesson::CH5_SUM_PG1, Lesson::CH5_SUM_PG2, TestId::CH5_TEST1,
       Canvas::SELECT_CHAPTER5_PARAGRAPH},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.chapter));
    Position p;
    p.chapter.SetChapter(c.chapter);
    EXPECT_EQ(p.paragraphMenu.GetSelectParagraphCanvas(), c.menu);

    p.lesson.SetCurrentLessonFirstEnum();
    EXPECT_EQ(p.lesson.GetCurrentLessonContentEnum(), c.first);
    EXPECT_TRUE(p.lesson.IsFirstLessonContent());
    EXPECT_FALSE(p.lesson.IsLastLessonContent());

    p.lesson.SetCurrentLessonSummaryEnum();
    EXPECT_EQ(p.lesson.GetCurrentLessonContentEnum(), c.summary);
    // Only a one-page summary ends its chapter on its first page.
    EXPECT_EQ(p.lesson.IsLastLessonContent(), c.summary == c.last);

    p.lesson.SetCurrentLessonLastEnum();
    EXPECT_EQ(p.lesson.GetCurrentLessonContentEnum(), c.last);
    EXPECT_TRUE(p.lesson.IsLastLessonContent());
    EXPECT_FALSE(p.lesson.IsLastSummaryContent());

    p.test.SetCurrentTestEnum(TestId::CH3_TEST4);
    p.test.SetCurrentTestFirstEnum();
    EXPECT_EQ(p.test.GetCurrentTestContentEnum(), c.firstTest);
    EXPECT_TRUE(p.test.IsFirstTestContent());
  }
}

TEST(LessonPosition, SummaryOnlyRunHasItsOwnEndsAndNoTestOrMenu) {
  Position p;
  p.chapter.SetChapter(Chapter::SUMMARY_ONLY);
  p.test.SetCurrentTestEnum(TestId::CH4_TEST7);
  EXPECT_EQ(p.paragraphMenu.GetSelectParagraphCanvas(), Canvas::TITLE);

  p.lesson.SetCurrentLessonFirstEnum();
  EXPECT_EQ(p.lesson.GetCurrentLessonContentEnum(), Lesson::SUM_CH1_PG1);
  EXPECT_FALSE(p.lesson.IsFirstLessonContent());  // the viewer tests this page by itself

  p.lesson.SetCurrentLessonSummaryEnum();
  p.lesson.SetCurrentLesson(2);
  p.test.SetCurrentTestFirstEnum();
  EXPECT_EQ(p.lesson.GetCurrentLessonContentEnum(), Lesson::SUM_CH1_PG1);
  EXPECT_EQ(p.test.GetCurrentTestContentEnum(), TestId::CH4_TEST7);

  p.lesson.SetCurrentLessonLastEnum();
  EXPECT_EQ(p.lesson.GetCurrentLessonContentEnum(), Lesson::SUM_CH5_PG2);
  EXPECT_FALSE(p.lesson.IsLastLessonContent());
  EXPECT_TRUE(p.lesson.IsLastSummaryContent());
}

TEST(LessonPosition, StrayChapterValueLeavesEveryStoredValue) {
  Position p;
  p.chapter.SetChapter(static_cast<Chapter>(17));
  p.lesson.SetCurrentLessonEnum(kUnchanged);
  p.test.SetCurrentTestEnum(TestId::CH2_TEST2);
  p.lesson.SetCurrentLessonFirstEnum();
  p.lesson.SetCurrentLessonSummaryEnum();
  p.lesson.SetCurrentLessonLastEnum();
  p.test.SetCurrentTestFirstEnum();
  EXPECT_EQ(p.lesson.GetCurrentLessonContentEnum(), kUnchanged);
  EXPECT_EQ(p.test.GetCurrentTestContentEnum(), TestId::CH2_TEST2);
  EXPECT_EQ(p.paragraphMenu.GetSelectParagraphCanvas(), Canvas::TITLE);
}

TEST(LessonPosition, PredicatesLookAtThePageAloneNotTheChapter) {
  Position p;
  p.chapter.SetChapter(Chapter::CHAPTER2);
  p.lesson.SetCurrentLessonEnum(Lesson::CH1_PR0_PG1);
  EXPECT_TRUE(p.lesson.IsFirstLessonContent());
  p.lesson.SetCurrentLessonEnum(Lesson::CH4_SUM_PG4);
  EXPECT_TRUE(p.lesson.IsLastLessonContent());
  p.test.SetCurrentTestEnum(TestId::CH5_TEST11);
  EXPECT_TRUE(p.test.IsLastTestContent());
  p.test.SetCurrentTestEnum(TestId::CH3_TEST1);
  EXPECT_TRUE(p.test.IsFirstTestContent());

  // Exactly five pages open a chapter and five end one; the same for the questions.
  int firsts = 0, lasts = 0, summaryEnds = 0;
  for (int v = 0; v < GameEnum::LessonContentCount; ++v) {
    p.lesson.SetCurrentLessonEnum(static_cast<Lesson>(v));
    firsts += p.lesson.IsFirstLessonContent();
    lasts += p.lesson.IsLastLessonContent();
    summaryEnds += p.lesson.IsLastSummaryContent();
  }
  EXPECT_EQ(firsts, 5);
  EXPECT_EQ(lasts, 5);
  EXPECT_EQ(summaryEnds, 1);
  int firstTests = 0, lastTests = 0;
  for (int v = 0; v < GameEnum::TestContentCount; ++v) {
    p.test.SetCurrentTestEnum(static_cast<TestId>(v));
    firstTests += p.test.IsFirstTestContent();
    lastTests += p.test.IsLastTestContent();
  }
  EXPECT_EQ(firstTests, 5);
  EXPECT_EQ(lastTests, 5);
  p.test.SetCurrentTestEnum(TestId::NOTHING);
  EXPECT_FALSE(p.test.IsFirstTestContent());
  EXPECT_FALSE(p.test.IsLastTestContent());
}
