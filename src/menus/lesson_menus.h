#pragma once

#include "engine/object.h"
#include "framework/button_event.h"
#include "framework/canvas.h"
#include "framework/game_enum.h"
#include "menus/lesson_position.h"
#include "menus/lesson_screens.h"

namespace SelectChapterScene {

using Util::GameEnum;

/// The chapter menu: a chapter opens its paragraph menu, the summary-only choice opens
/// the viewer on the run's first page, back returns to the title.
class SelectChapterFacade : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("canvasSwitcher", canvasSwitcher)
        .Need("currentLessonManager", currentLessonManager)
        .Need("currentTestManager", currentTestManager)
        .Need("currentChapterManager", currentChapterManager)
        .Need("lessonContentFacade", lessonContentFacade);
  }
  Util::CanvasSwitcher* canvasSwitcher = nullptr;                ///< wired with the scene
  Util::CurrentLessonManager* currentLessonManager = nullptr;    ///< wired with the scene
  Util::CurrentTestManager* currentTestManager = nullptr;        ///< wired with the scene
  Util::CurrentChapterManager* currentChapterManager = nullptr;  ///< wired with the scene
  Util::ILessonScreen* lessonContentFacade = nullptr;            ///< wired with the scene

  void OnPointerClick(GameEnum::SelectChapterSceneButton selectChapterSceneButton);
};

/// Forwards a chapter-menu button's click to the facade.
class SelectChapterButtonEvent : public engine::Component, public IButtonEvent {
 public:
  void ListReferences(engine::ReferenceList& r) const override { r.Need("selectChapterFacade", selectChapterFacade); }
  SelectChapterFacade* selectChapterFacade = nullptr;  ///< wired with the scene
  GameEnum::SelectChapterSceneButton selectChapterSceneButton = GameEnum::SelectChapterSceneButton::SELECT_CHAPTER1;

  void OnPointerDown() override {}
  void OnPointerUp() override {}
  void OnPointerClick() override { selectChapterFacade->OnPointerClick(selectChapterSceneButton); }
};

}  // namespace SelectChapterScene

namespace SelectParagraphScene {

using Util::GameEnum;

/// The five paragraph menus (they differ only in the chapter the position holds): read
/// from the start, from a paragraph or the summary, take the test, or go back.
class SelectParagraphFacade : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("canvasSwitcher", canvasSwitcher)
        .Need("currentLessonManager", currentLessonManager)
        .Need("lessonContentFacade", lessonContentFacade)
        .Need("currentChapterManager", currentChapterManager)
        .Need("currentTestManager", currentTestManager)
        .Need("lessonTestFacade", lessonTestFacade);
  }
  Util::CanvasSwitcher* canvasSwitcher = nullptr;                ///< wired with the scene
  Util::CurrentLessonManager* currentLessonManager = nullptr;    ///< wired with the scene
  Util::ILessonScreen* lessonContentFacade = nullptr;            ///< wired with the scene
  Util::CurrentChapterManager* currentChapterManager = nullptr;  ///< wired with the scene
  Util::CurrentTestManager* currentTestManager = nullptr;        ///< wired with the scene
  Util::ITestScreen* lessonTestFacade = nullptr;                 ///< wired with the scene

  void OnPointerClick(GameEnum::SelectParagraphSceneButton selectParagraphSceneButton);
};

/// Forwards a paragraph-menu button's click to the facade.
class SelectParagraphButtonEvent : public engine::Component, public IButtonEvent {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("selectParagraphFacade", selectParagraphFacade);
  }
  SelectParagraphFacade* selectParagraphFacade = nullptr;  ///< wired with the scene
  GameEnum::SelectParagraphSceneButton selectParagraphSceneButton = GameEnum::SelectParagraphSceneButton::START_LESSON;

  void OnPointerDown() override {}
  void OnPointerUp() override {}
  void OnPointerClick() override { selectParagraphFacade->OnPointerClick(selectParagraphSceneButton); }
};

}  // namespace SelectParagraphScene
