#pragma once

#include <string>

#include "framework/game_enum.h"
#include "scene/wiring.h"
#include "support/driver.h"

namespace testing_support {

/// The driver with the steps of the quiz mode: open the menu, pick a type, answer.
class QuizDriver : public Driver {
 public:
  using Driver::Driver;

  const scene::QuizParts& quiz() { return app().wiring().quiz; }
  const QuizContentScene::QuizContent& Current() {
    return quiz().quizContentsManager->GetQuizContent(quiz().currentQuizManager->getCurrentQuizNumber());
  }
  Util::GameEnum::QuizProgress Progress() { return quiz().currentQuizManager->GetProgress(); }

  /// Opens the quiz-type menu the way the title does, and waits for the fade.
  void OpenMenu() {
    app().wiring().framework.canvasSwitcher->Switch(Util::GameEnum::Canvas::SELECT_QUIZ_TYPE);
    Wait(0.6);
  }
  /// Clicks a type button ("FAN_FU", ...) and waits until the quiz screen is shown.
  void Choose(const std::string& type) {
    EXPECT_TRUE(Click("SELECT_QUIZ_TYPE/" + type)) << type;
    Wait(0.6);
  }
  /// The answer button's name that is right, or one that is wrong, at the current stage.
  std::string RightButton() { return std::string(Util::ToName(Current().GetCorrectAnswerButton(Progress()))); }
  std::string WrongButton() {
    const int right = static_cast<int>(Current().GetCorrectAnswerButton(Progress()));
    return std::string(Util::ToName(static_cast<Util::GameEnum::AnswerButton>((right + 1) % 4)));
  }
  /// Answers the current stage right and waits for the mark to end.
  void AnswerRight() {
    EXPECT_TRUE(Click("QUIZ_CONTENT/" + RightButton()));
    Wait(1.0);
  }
  /// Finishes the quiz on screen with SHOW_ANSWER and leaves it with NEXT_QUIZ.
  void FinishAndNext() {
    EXPECT_TRUE(Click("QUIZ_CONTENT/SHOW_ANSWER"));
    EXPECT_TRUE(Click("QUIZ_CONTENT/NEXT_QUIZ"));
  }
};

}  // namespace testing_support
