#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/records.h"

// The chapters' shapes are found in the page and question records, not written twice:
// a page row put in the wrong chapter or paragraph moves an end, a paragraph start or a
// count here.
namespace {

using Util::GameEnum;
using C = GameEnum::LessonChapter;
using L = GameEnum::LessonContent;
using T = GameEnum::TestContent;
using Canvas = GameEnum::Canvas;

TEST(CourseRecords, ChaptersAreWhatTheirPagesAndQuestionsMakeThem) {
  struct Shape {
    C chapter;
    const char* name;
    Canvas menu;
    L first, firstSummary, last;
    std::vector<L> paragraphs;
    T firstTest, lastTest;
  };
  const std::vector<Shape> shapes = {
      {C::CHAPTER1,
       "第１章　点数計算の手順",
       Canvas::SELECT_CHAPTER1_PARAGRAPH,
       L::CH1_PR0_PG1,
       L::CH1_SUM_PG1,
       L::CH1_SUM_PG1,
       {L::CH1_PR0_PG1, L::CH1_PR1_PG1, L::CH1_PR2_PG1, L::CH1_PR3_PG1, L::CH1_PR4_PG1},
       T::CH1_TEST1,
       T::CH1_TEST3},
      {C::CHAPTER2,
       "第２章　満貫以上になる条件",
       Canvas::SELECT_CHAPTER2_PARAGRAPH,
       L::CH2_PR0_PG1,
       L::CH2_SUM_PG1,
       L::CH2_SUM_PG1,
       {L::CH2_PR0_PG1, L::CH2_PR1_PG1, L::CH2_PR2_PG1, L::CH2_PR3_PG1, L::CH2_PR4_PG1},
       T::CH2_TEST1,
       T::CH2_TEST5},
      {C::CHAPTER3,
       "第３章　満貫以上の得点",
       Canvas::SELECT_CHAPTER3_PARAGRAPH,
       L::CH3_PR0_PG1,
       L::CH3_SUM_PG1,
       L::CH3_SUM_PG2,
       {L::CH3_PR0_PG1, L::CH3_PR1_PG1, L::CH3_PR2_PG1, L::CH3_PR3_PG1, L::CH3_PR4_PG1, L::CH3_PR5_PG1},
       T::CH3_TEST1,
       T::CH3_TEST7},
      {C::CHAPTER4,
       "第４章　基本符の計算方法",
       Canvas::SELECT_CHAPTER4_PARAGRAPH,
       L::CH4_PR0_PG1,
       L::CH4_SUM_PG1,
       L::CH4_SUM_PG4,
       {L::CH4_PR0_PG1, L::CH4_PR1_PG1, L::CH4_PR2_PG1, L::CH4_PR3_PG1, L::CH4_PR4_PG1, L::CH4_PR5_PG1, L::CH4_PR6_PG1,
        L::CH4_PR7_PG1},
       T::CH4_TEST1,
       T::CH4_TEST15},
      {C::CHAPTER5,
       "第５章　基本点と得点の受け渡し",
       Canvas::SELECT_CHAPTER5_PARAGRAPH,
       L::CH5_PR0_PG1,
       L::CH5_SUM_PG1,
       L::CH5_SUM_PG2,
       {L::CH5_PR0_PG1, L::CH5_PR1_PG1, L::CH5_PR2_PG1, L::CH5_PR3_PG1, L::CH5_PR4_PG1, L::CH5_PR5_PG1},
       T::CH5_TEST1,
       T::CH5_TEST11},
  };
  const auto chapters = content::ChapterRecords();
  ASSERT_EQ(chapters.size(), shapes.size());
  for (std::size_t k = 0; k < shapes.size(); ++k) {
    const Shape& want = shapes[k];
    const content::ChapterRecord& got = chapters[k];
    SCOPED_TRACE(want.name);
    EXPECT_EQ(content::FindChapter(want.chapter), &got);
    EXPECT_EQ(got.name, want.name);
    EXPECT_EQ(got.paragraphMenu, want.menu);
    EXPECT_EQ(got.first, want.first);
    EXPECT_EQ(got.firstSummary, want.firstSummary);
    EXPECT_EQ(got.last, want.last);
    EXPECT_EQ(std::vector<L>(got.paragraphFirst.begin(), got.paragraphFirst.begin() + got.paragraphCount),
              want.paragraphs);
    EXPECT_EQ(got.firstTest, want.firstTest);
    EXPECT_EQ(got.lastTest, want.lastTest);
  }
  EXPECT_EQ(content::FindChapter(C::SUMMARY_ONLY), nullptr);
  EXPECT_EQ(content::SummaryRunFirst(), L::SUM_CH1_PG1);
  EXPECT_EQ(content::SummaryRunLast(), L::SUM_CH5_PG2);
}

TEST(CourseRecords, EveryValueFindsItsOwnRecordAndNoOtherDoes) {
  for (const content::LessonRecord& page : content::LessonRecords()) EXPECT_EQ(content::FindLesson(page.id), &page);
  for (const content::TestRecord& question : content::TestRecords()) {
    EXPECT_EQ(content::FindTest(question.id), &question);
  }
  for (L stray : {L::NOTHING, static_cast<L>(-1), static_cast<L>(71)}) {
    EXPECT_EQ(content::FindLesson(stray), nullptr) << static_cast<int>(stray);
  }
  for (T stray : {T::NOTHING, static_cast<T>(-1), static_cast<T>(42)}) {
    EXPECT_EQ(content::FindTest(stray), nullptr) << static_cast<int>(stray);
  }
  for (C stray : {static_cast<C>(-1), static_cast<C>(6)}) EXPECT_EQ(content::FindChapter(stray), nullptr);
}

}  // namespace
