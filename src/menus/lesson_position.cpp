#include "menus/lesson_position.h"

#include <algorithm>
#include <cstddef>

#include "content/records.h"

namespace Util {

namespace {

using Chapter = GameEnum::LessonChapter;
using Canvas = GameEnum::Canvas;

// A chapter's shape is what its pages and questions make it (content/records.h).
using ChapterShape = content::ChapterRecord;

// The shape of CHAPTER1 to CHAPTER5, or nullptr for SUMMARY_ONLY and any stray value.
const ChapterShape* ShapeOf(Chapter chapter) { return content::FindChapter(chapter); }

template <class Pick>
bool AnyChapter(Pick pick) {
  const auto chapters = content::ChapterRecords();
  return std::any_of(chapters.begin(), chapters.end(), pick);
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
    currentLessonContentEnum = content::SummaryRunFirst();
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
    currentLessonContentEnum = content::SummaryRunLast();
  }
}

bool CurrentLessonManager::IsFirstLessonContent() const {
  return AnyChapter([this](const ChapterShape& c) { return c.first == currentLessonContentEnum; });
}

bool CurrentLessonManager::IsLastLessonContent() const {
  return AnyChapter([this](const ChapterShape& c) { return c.last == currentLessonContentEnum; });
}

bool CurrentLessonManager::IsLastSummaryContent() const {
  return currentLessonContentEnum == content::SummaryRunLast();
}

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
