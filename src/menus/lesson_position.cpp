#include "menus/lesson_position.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace Util {

namespace {

using Chapter = GameEnum::LessonChapter;
using Lesson = GameEnum::LessonContent;
using Test = GameEnum::TestContent;
using Canvas = GameEnum::Canvas;

// The fixed shape of one chapter.
struct ChapterShape {
  Lesson first;
  Lesson firstSummary;
  Lesson last;
  Test firstTest;
  Test lastTest;
  Canvas paragraphMenu;
  std::size_t paragraphCount;
  std::array<Lesson, 8> paragraphFirst;  // valid up to paragraphCount
};

constexpr std::array<ChapterShape, 5> kChapters{{
    {Lesson::CH1_PR0_PG1,
     Lesson::CH1_SUM_PG1,
     Lesson::CH1_SUM_PG1,
     Test::CH1_TEST1,
     Test::CH1_TEST3,
     Canvas::SELECT_CHAPTER1_PARAGRAPH,
     5,
     {Lesson::CH1_PR0_PG1, Lesson::CH1_PR1_PG1, Lesson::CH1_PR2_PG1, Lesson::CH1_PR3_PG1, Lesson::CH1_PR4_PG1}},
    {Lesson::CH2_PR0_PG1,
     Lesson::CH2_SUM_PG1,
     Lesson::CH2_SUM_PG1,
     Test::CH2_TEST1,
     Test::CH2_TEST5,
     Canvas::SELECT_CHAPTER2_PARAGRAPH,
     5,
     {Lesson::CH2_PR0_PG1, Lesson::CH2_PR1_PG1, Lesson::CH2_PR2_PG1, Lesson::CH2_PR3_PG1, Lesson::CH2_PR4_PG1}},
    {Lesson::CH3_PR0_PG1,
     Lesson::CH3_SUM_PG1,
     Lesson::CH3_SUM_PG2,
     Test::CH3_TEST1,
     Test::CH3_TEST7,
     Canvas::SELECT_CHAPTER3_PARAGRAPH,
     6,
     {Lesson::CH3_PR0_PG1, Lesson::CH3_PR1_PG1, Lesson::CH3_PR2_PG1, Lesson::CH3_PR3_PG1, Lesson::CH3_PR4_PG1,
      Lesson::CH3_PR5_PG1}},
    {Lesson::CH4_PR0_PG1,
     Lesson::CH4_SUM_PG1,
     Lesson::CH4_SUM_PG4,
     Test::CH4_TEST1,
     Test::CH4_TEST15,
     Canvas::SELECT_CHAPTER4_PARAGRAPH,
     8,
     {Lesson::CH4_PR0_PG1, Lesson::CH4_PR1_PG1, Lesson::CH4_PR2_PG1, Lesson::CH4_PR3_PG1, Lesson::CH4_PR4_PG1,
      Lesson::CH4_PR5_PG1, Lesson::CH4_PR6_PG1, Lesson::CH4_PR7_PG1}},
    {Lesson::CH5_PR0_PG1,
     Lesson::CH5_SUM_PG1,
     Lesson::CH5_SUM_PG2,
     Test::CH5_TEST1,
     Test::CH5_TEST11,
     Canvas::SELECT_CHAPTER5_PARAGRAPH,
     6,
     {Lesson::CH5_PR0_PG1, Lesson::CH5_PR1_PG1, Lesson::CH5_PR2_PG1, Lesson::CH5_PR3_PG1, Lesson::CH5_PR4_PG1,
      Lesson::CH5_PR5_PG1}},
}};

// The summary-only run's ends.
constexpr Lesson kSummaryRunFirst = Lesson::SUM_CH1_PG1;
constexpr Lesson kSummaryRunLast = Lesson::SUM_CH5_PG2;

// The shape of CHAPTER1 to CHAPTER5, or nullptr for SUMMARY_ONLY and any stray value.
const ChapterShape* ShapeOf(Chapter chapter) {
  const auto index = static_cast<std::int32_t>(chapter);
  if (index < 0 || index >= static_cast<std::int32_t>(kChapters.size())) return nullptr;
  return &kChapters[static_cast<std::size_t>(index)];
}

template <class Pick>
bool AnyChapter(Pick pick) {
  return std::any_of(kChapters.begin(), kChapters.end(), pick);
}

const ChapterShape* CurrentShape(const CurrentChapterManager* chapterManager) {
  return ShapeOf(chapterManager->GetCurrentChapter());
}

}  // namespace

std::optional<GameEnum::LessonContent> ParagraphFirstLesson(GameEnum::LessonChapter chapter, std::int32_t paragraph) {
  const ChapterShape* shape = ShapeOf(chapter);
  if (shape == nullptr || paragraph < 0 || static_cast<std::size_t>(paragraph) >= shape->paragraphCount) {
    return std::nullopt;
  }
  return shape->paragraphFirst[static_cast<std::size_t>(paragraph)];
}

void CurrentLessonManager::SetCurrentLessonFirstEnum() {
  if (const ChapterShape* shape = CurrentShape(currentChapterManager)) {
    currentLessonContentEnum = shape->first;
  } else if (currentChapterManager->GetCurrentChapter() == Chapter::SUMMARY_ONLY) {
    currentLessonContentEnum = kSummaryRunFirst;
  }
}

void CurrentLessonManager::SetCurrentLesson(std::int32_t lessonNumber) {
  if (auto page = ParagraphFirstLesson(currentChapterManager->GetCurrentChapter(), lessonNumber)) {
    currentLessonContentEnum = *page;
  }
}

void CurrentLessonManager::SetCurrentLessonSummaryEnum() {
  if (const ChapterShape* shape = CurrentShape(currentChapterManager)) currentLessonContentEnum = shape->firstSummary;
}

void CurrentLessonManager::SetCurrentLessonLastEnum() {
  if (const ChapterShape* shape = CurrentShape(currentChapterManager)) {
    currentLessonContentEnum = shape->last;
  } else if (currentChapterManager->GetCurrentChapter() == Chapter::SUMMARY_ONLY) {
    currentLessonContentEnum = kSummaryRunLast;
  }
}

bool CurrentLessonManager::IsFirstLessonContent() const {
  return AnyChapter([this](const ChapterShape& c) { return c.first == currentLessonContentEnum; });
}

bool CurrentLessonManager::IsLastLessonContent() const {
  return AnyChapter([this](const ChapterShape& c) { return c.last == currentLessonContentEnum; });
}

bool CurrentLessonManager::IsLastSummaryContent() const { return currentLessonContentEnum == kSummaryRunLast; }

void CurrentTestManager::SetCurrentTestFirstEnum() {
  if (const ChapterShape* shape = CurrentShape(currentChapterManager)) currentTestContentEnum = shape->firstTest;
}

bool CurrentTestManager::IsFirstTestContent() const {
  return AnyChapter([this](const ChapterShape& c) { return c.firstTest == currentTestContentEnum; });
}

bool CurrentTestManager::IsLastTestContent() const {
  return AnyChapter([this](const ChapterShape& c) { return c.lastTest == currentTestContentEnum; });
}

GameEnum::Canvas SelectParagraphCanvasGetter::GetSelectParagraphCanvas() const {
  const ChapterShape* shape = CurrentShape(currentChapterManager);
  return shape == nullptr ? Canvas::TITLE : shape->paragraphMenu;
}

}  // namespace Util
