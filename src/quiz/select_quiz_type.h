#pragma once

#include "engine/object.h"
#include "framework/button_event.h"
#include "framework/canvas.h"
#include "framework/game_enum.h"
#include "quiz/quiz_screen.h"
#include "quiz/quiz_state.h"

namespace SelectQuizTypeScene {

/// The quiz-type menu: a type button sets the type, draws a quiz and opens the quiz
/// screen on it; BACK_TITLE returns to the title.
class SelectQuizTypeFacade : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("canvasSwitcher", canvasSwitcher)
        .Need("quizTypeManager", quizTypeManager)
        .Need("currentQuizManager", currentQuizManager)
        .Need("quizFacade", quizFacade);
  }
  Util::CanvasSwitcher* canvasSwitcher = nullptr;      ///< wired with the scene
  Util::QuizTypeManager* quizTypeManager = nullptr;    ///< wired with the scene
  CurrentQuizManager* currentQuizManager = nullptr;    ///< wired with the scene
  QuizContentScene::QuizFacade* quizFacade = nullptr;  ///< wired with the scene

  /// Any value that names no button of the menu does nothing.
  void OnPointerClick(Util::GameEnum::SelectQuizTypeButton selectQuizTypeButton);
};

/// One button of the quiz-type menu.
class SelectQuizButtonEvent : public engine::Component, public IButtonEvent {
 public:
  void ListReferences(engine::ReferenceList& r) const override { r.Need("selectQuizTypeFacade", selectQuizTypeFacade); }
  SelectQuizTypeFacade* selectQuizTypeFacade = nullptr;  ///< wired with the scene
  /// Set per button.
  Util::GameEnum::SelectQuizTypeButton selectQuizTypeButton = Util::GameEnum::SelectQuizTypeButton::FAN_FU_SCORE;

  void OnPointerDown() override {}
  void OnPointerUp() override {}
  void OnPointerClick() override { selectQuizTypeFacade->OnPointerClick(selectQuizTypeButton); }
};

}  // namespace SelectQuizTypeScene
