#pragma once

#include <cstdint>
#include <optional>

#include "engine/object.h"
#include "framework/game_enum.h"

namespace Util {

/// The first page of paragraph `paragraph` of a chapter (paragraph 0 is the chapter's
/// overview), or nothing when the chapter has no such paragraph; SUMMARY_ONLY has none.
std::optional<GameEnum::LessonContent> ParagraphFirstLesson(GameEnum::LessonChapter chapter, std::int32_t paragraph);

/// The chapter the learner chose in the chapter menu, or SUMMARY_ONLY for the run
/// through every chapter's summary pages.
class CurrentChapterManager : public engine::Component {
 public:
  GameEnum::LessonChapter GetCurrentChapter() const { return currentChapter; }
  /// Stores the chapter as given.
  void SetChapter(GameEnum::LessonChapter chapter) { currentChapter = chapter; }

 private:
  GameEnum::LessonChapter currentChapter = GameEnum::LessonChapter::CHAPTER1;
};

/// The lesson page that the viewer shows, with the fixed pages that open and close
/// each chapter. The chapter-dependent setters leave the page alone for a chapter or
/// paragraph the course does not have.
class CurrentLessonManager : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("currentChapterManager", currentChapterManager);
  }
  CurrentChapterManager* currentChapterManager = nullptr;  ///< wired with the scene

  GameEnum::LessonContent GetCurrentLessonContentEnum() const { return currentLessonContentEnum; }
  /// Stores the page as given (the viewer's step along a page's link).
  void SetCurrentLessonEnum(GameEnum::LessonContent lessonContent) { currentLessonContentEnum = lessonContent; }
  /// The current chapter's first page (SUM_CH1_PG1 for SUMMARY_ONLY).
  void SetCurrentLessonFirstEnum();
  /// The first page of paragraph lessonNumber of the current chapter.
  void SetCurrentLesson(std::int32_t lessonNumber);
  /// The current chapter's first summary page; SUMMARY_ONLY keeps the page.
  void SetCurrentLessonSummaryEnum();
  /// The current chapter's last page (SUM_CH5_PG2 for SUMMARY_ONLY).
  void SetCurrentLessonLastEnum();

  /// Whether the page opens one of the five chapters, whatever the current chapter.
  bool IsFirstLessonContent() const;
  /// Whether the page ends one of the five chapters, whatever the current chapter.
  bool IsLastLessonContent() const;
  /// Whether the page ends the summary-only run.
  bool IsLastSummaryContent() const;

 private:
  GameEnum::LessonContent currentLessonContentEnum = GameEnum::LessonContent::CH1_PR0_PG1;
};

/// The test question that the test screen shows, with the fixed questions that open and
/// close each chapter's test.
class CurrentTestManager : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("currentChapterManager", currentChapterManager);
  }
  CurrentChapterManager* currentChapterManager = nullptr;  ///< wired with the scene

  GameEnum::TestContent GetCurrentTestContentEnum() const { return currentTestContentEnum; }
  /// Stores the question as given.
  void SetCurrentTestEnum(GameEnum::TestContent testContent) { currentTestContentEnum = testContent; }
  /// The current chapter's first question; SUMMARY_ONLY keeps the question.
  void SetCurrentTestFirstEnum();

  /// Whether the question opens one of the five chapters' tests.
  bool IsFirstTestContent() const;
  /// Whether the question ends one of the five chapters' tests.
  bool IsLastTestContent() const;

 private:
  GameEnum::TestContent currentTestContentEnum = GameEnum::TestContent::CH1_TEST1;
};

/// Names the paragraph menu of the current chapter, where back and previous return to.
class SelectParagraphCanvasGetter : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("currentChapterManager", currentChapterManager);
  }
  CurrentChapterManager* currentChapterManager = nullptr;  ///< wired with the scene

  /// SELECT_CHAPTERn_PARAGRAPH for CHAPTERn; TITLE for any other value.
  GameEnum::Canvas GetSelectParagraphCanvas() const;
};

}  // namespace Util
