#pragma once

#include <array>

#include "engine/ui.h"
#include "framework/game_enum.h"
#include "quiz/quiz_contents.h"
#include "quiz/quiz_screen.h"
#include "quiz/quiz_state.h"
#include "quiz/select_quiz_type.h"
#include "scene/context.h"

namespace scene {

struct Wiring;
struct FrameworkParts;

/// The quiz-type menu and the quiz screen, with the quiz catalogue and state.
struct QuizParts {
  // Scene-wide components.
  QuizContentScene::QuizSpritesManager* quizSpritesManager = nullptr;
  QuizContentScene::QuizContentsManager* quizContentsManager = nullptr;
  Util::QuizTypeManager* quizTypeManager = nullptr;
  CurrentQuizManager* currentQuizManager = nullptr;
  SelectQuizTypeScene::SelectQuizTypeFacade* selectQuizTypeFacade = nullptr;
  QuizContentScene::QuizFacade* quizFacade = nullptr;
  QuizContentScene::QuizDisplayer* quizDisplayer = nullptr;

  // The quiz-type menu.
  engine::GameObject* selectPanel = nullptr;
  /// One button per quiz type (FAN_FU_SCORE, FAN_FU, FU, SCORE) and BACK_TITLE, in the
  /// order of their values.
  std::array<engine::GameObject*, Util::GameEnum::SelectQuizTypeButtonCount> selectButtons{};

  // The quiz screen.
  engine::GameObject* quizPanel = nullptr;
  /// ANSWER1 to ANSWER4.
  std::array<engine::GameObject*, Util::GameEnum::AnswerButtonCount> answerButtons{};
  /// BACK_SELECT_QUIZ, SHOW_ANSWER, NEXT_QUIZ.
  std::array<engine::GameObject*, Util::GameEnum::QuizSceneButtonCount> sceneButtons{};

  void Build(BuildContext& context, FrameworkParts& framework);
  void Wire(Wiring& wiring);
  void State(ValueList& out) const;
  void Config(ValueList& out) const;

 private:
  void BuildSelectPanel(BuildContext& context, FrameworkParts& framework);
  void BuildQuizPanel(BuildContext& context, FrameworkParts& framework);
};

}  // namespace scene
