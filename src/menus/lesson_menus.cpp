#include "menus/lesson_menus.h"

#include "content/records.h"

namespace SelectChapterScene {

void SelectChapterFacade::OnPointerClick(GameEnum::SelectChapterSceneButton selectChapterSceneButton) {
  using Button = GameEnum::SelectChapterSceneButton;
  using Chapter = GameEnum::LessonChapter;
  using Canvas = GameEnum::Canvas;
  // Choosing a chapter sets neither a page nor a question; its paragraph menu does.
  auto openChapter = [this](Chapter chapter) {
    canvasSwitcher->Switch(content::FindChapter(chapter)->paragraphMenu);
    currentChapterManager->SetChapter(chapter);
  };
  switch (selectChapterSceneButton) {
    case Button::SELECT_CHAPTER1: openChapter(Chapter::CHAPTER1); break;
    case Button::SELECT_CHAPTER2: openChapter(Chapter::CHAPTER2); break;
    case Button::SELECT_CHAPTER3: openChapter(Chapter::CHAPTER3); break;
    case Button::SELECT_CHAPTER4: openChapter(Chapter::CHAPTER4); break;
    case Button::SELECT_CHAPTER5: openChapter(Chapter::CHAPTER5); break;
    case Button::SELECT_SUMMARY_ONLY:
      canvasSwitcher->Switch(Canvas::LESSON_CONTENT);
      currentChapterManager->SetChapter(Chapter::SUMMARY_ONLY);
      currentLessonManager->SetCurrentLessonFirstEnum();
      lessonContentFacade->DisplayLesson();
      break;
    case Button::BACK_TITLE: canvasSwitcher->Switch(Canvas::TITLE); break;
  }
}

}  // namespace SelectChapterScene

namespace SelectParagraphScene {

void SelectParagraphFacade::OnPointerClick(GameEnum::SelectParagraphSceneButton selectParagraphSceneButton) {
  using Button = GameEnum::SelectParagraphSceneButton;
  using Canvas = GameEnum::Canvas;
  const auto value = static_cast<std::int32_t>(selectParagraphSceneButton);
  switch (selectParagraphSceneButton) {
    case Button::START_LESSON:
      canvasSwitcher->Switch(Canvas::LESSON_CONTENT);
      currentLessonManager->SetCurrentLessonFirstEnum();
      lessonContentFacade->DisplayLesson();
      break;
    case Button::SELECT_PARAGRAPH0:
    case Button::SELECT_PARAGRAPH1:
    case Button::SELECT_PARAGRAPH2:
    case Button::SELECT_PARAGRAPH3:
    case Button::SELECT_PARAGRAPH4:
    case Button::SELECT_PARAGRAPH5:
    case Button::SELECT_PARAGRAPH6:
    case Button::SELECT_PARAGRAPH7:
      canvasSwitcher->Switch(Canvas::LESSON_CONTENT);
      // SELECT_PARAGRAPHn is n + 1.
      currentLessonManager->SetCurrentLesson(value - static_cast<std::int32_t>(Button::SELECT_PARAGRAPH0));
      lessonContentFacade->DisplayLesson();
      break;
    case Button::SELECT_SUMMARY:
      canvasSwitcher->Switch(Canvas::LESSON_CONTENT);
      currentLessonManager->SetCurrentLessonSummaryEnum();
      lessonContentFacade->DisplayLesson();
      break;
    case Button::SELECT_TEST:
      canvasSwitcher->Switch(Canvas::LESSON_TEST);
      currentTestManager->SetCurrentTestFirstEnum();
      lessonTestFacade->DisplayTest();
      break;
    case Button::BACK_SELECT_CHAPTER: canvasSwitcher->Switch(Canvas::SELECT_LESSON_CHAPTER); break;
  }
}

}  // namespace SelectParagraphScene
