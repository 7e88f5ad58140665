#pragma once

#include <functional>
#include "engine/object.h"
#include "engine/ui.h"
#include "framework/button_event.h"
#include "framework/canvas.h"
#include "framework/game_enum.h"
#include "lessons/lesson_content.h"
#include "menus/lesson_position.h"
#include "menus/lesson_screens.h"

namespace LessonContentScene {

/// Writes a lesson page into the viewer: its title, its picture and the caption and
/// trigger of the following button.
class LessonDisplayer : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("currentLessonManager", currentLessonManager)
        .Need("lessonContentsManager", lessonContentsManager)
        .Need("titleText", titleText)
        .Need("lessonImage", lessonImage)
        .Need("followingButtonText", followingButtonText)
        .Need("followingButtonEventTrigger", followingButtonEventTrigger);
  }
  Util::CurrentLessonManager* currentLessonManager = nullptr;     ///< wired with the scene
  LessonContentsManager* lessonContentsManager = nullptr;         ///< wired with the scene
  engine::TextLabel* titleText = nullptr;                         ///< the page title
  engine::Picture* lessonImage = nullptr;                         ///< the page picture
  engine::TextLabel* followingButtonText = nullptr;               ///< the following button's caption
  engine::PointerTrigger* followingButtonEventTrigger = nullptr;  ///< the following button's trigger
  /// Told each page written, after it is written (where the learner was is kept); may
  /// be empty.
  std::function<void(GameEnum::LessonContent)> displayed;

  /// Writes this page; it must already be the current page, since the following
  /// button's caption is decided by the position state.
  void Display(GameEnum::LessonContent lessonContentEnum);
};

/// Decides what the viewer's three buttons do.
class LessonContentFacade : public engine::Component, public Util::ILessonScreen {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("canvasSwitcher", canvasSwitcher)
        .Need("currentLessonManager", currentLessonManager)
        .Need("lessonDisplayer", lessonDisplayer)
        .Need("lessonContentsManager", lessonContentsManager)
        .Need("selectParagraphCanvasGetter", selectParagraphCanvasGetter)
        .Need("currentTestManager", currentTestManager)
        .Need("lessonTestFacade", lessonTestFacade)
        .Need("currentChapterManager", currentChapterManager);
  }
  Util::CanvasSwitcher* canvasSwitcher = nullptr;                            ///< wired with the scene
  Util::CurrentLessonManager* currentLessonManager = nullptr;                ///< wired with the scene
  LessonDisplayer* lessonDisplayer = nullptr;                                ///< wired with the scene
  LessonContentsManager* lessonContentsManager = nullptr;                    ///< wired with the scene
  Util::SelectParagraphCanvasGetter* selectParagraphCanvasGetter = nullptr;  ///< wired with the scene
  Util::CurrentTestManager* currentTestManager = nullptr;                    ///< wired with the scene
  Util::ITestScreen* lessonTestFacade = nullptr;                             ///< wired with the scene
  Util::CurrentChapterManager* currentChapterManager = nullptr;              ///< wired with the scene

  void OnPointerClick(GameEnum::LessonContentSceneButton lessonContentSceneButton);
  /// Shows the current page.
  void DisplayLesson() override;

 private:
  GameEnum::LessonContent GetFollowingLessonEnum() const;
  GameEnum::LessonContent GetPreviousLessonEnum() const;
  /// A step inside the panel: stores the page and writes it, without a fade.
  void StepTo(GameEnum::LessonContent lessonContentEnum);
};

/// Forwards a viewer button's click to the facade.
class LessonContentButtonEvent : public engine::Component, public IButtonEvent {
 public:
  void ListReferences(engine::ReferenceList& r) const override { r.Need("lessonContentFacade", lessonContentFacade); }
  LessonContentFacade* lessonContentFacade = nullptr;  ///< wired with the scene
  GameEnum::LessonContentSceneButton lessonContentSceneButton = GameEnum::LessonContentSceneButton::PREVIOUS;

  void OnPointerDown() override {}
  void OnPointerUp() override {}
  void OnPointerClick() override { lessonContentFacade->OnPointerClick(lessonContentSceneButton); }
};

}  // namespace LessonContentScene
