#include "quiz/select_quiz_type.h"

namespace SelectQuizTypeScene {

using Util::GameEnum;

namespace {

void StartQuiz(SelectQuizTypeFacade& facade, GameEnum::QuizType quizType) {
  facade.quizTypeManager->SetQuizType(quizType);
  facade.currentQuizManager->SetNextQuiz();
  facade.canvasSwitcher->Switch(GameEnum::Canvas::QUIZ_CONTENT);
  facade.quizFacade->DisplayQuiz();  // written while the quiz panel is still hidden
}

}  // namespace

void SelectQuizTypeFacade::OnPointerClick(GameEnum::SelectQuizTypeButton selectQuizTypeButton) {
  switch (selectQuizTypeButton) {
    case GameEnum::SelectQuizTypeButton::FAN_FU_SCORE: StartQuiz(*this, GameEnum::QuizType::FAN_FU_SCORE); break;
    case GameEnum::SelectQuizTypeButton::FAN_FU: StartQuiz(*this, GameEnum::QuizType::FAN_FU); break;
    case GameEnum::SelectQuizTypeButton::FU: StartQuiz(*this, GameEnum::QuizType::FU); break;
    case GameEnum::SelectQuizTypeButton::SCORE: StartQuiz(*this, GameEnum::QuizType::SCORE); break;
    case GameEnum::SelectQuizTypeButton::BACK_TITLE: canvasSwitcher->Switch(GameEnum::Canvas::TITLE); break;
  }
}

}  // namespace SelectQuizTypeScene
