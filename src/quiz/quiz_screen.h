#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/object.h"
#include "engine/timing.h"
#include "engine/ui.h"
#include "framework/button_event.h"
#include "framework/canvas.h"
#include "framework/game_enum.h"
#include "quiz/quiz_contents.h"
#include "quiz/quiz_state.h"

class InterstitialAdMobScript;

namespace QuizContentScene {

/// Writes the current quiz at its stage into the quiz panel.
class QuizDisplayer : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("quizContentsManager", quizContentsManager)
        .Need("quizImage", quizImage)
        .Need("fanAnswerText", fanAnswerText)
        .Need("fuAnswerImage", fuAnswerImage)
        .Need("scoreAnswerText", scoreAnswerText)
        .NeedEach("answerTexts", answerTexts)
        .Need("showAnswerText", showAnswerText);
  }
  QuizContentsManager* quizContentsManager = nullptr;  ///< wired with the scene
  engine::Picture* quizImage = nullptr;                ///< the hand picture
  engine::TextLabel* fanAnswerText = nullptr;          ///< the han answer text
  engine::Picture* fuAnswerImage = nullptr;            ///< the fu explanation picture
  engine::TextLabel* scoreAnswerText = nullptr;        ///< the score answer text
  /// The answer captions, ANSWER1 first.
  std::array<engine::TextLabel*, Util::GameEnum::AnswerButtonCount> answerTexts{};
  engine::TextLabel* showAnswerText = nullptr;  ///< the show-answer caption
  /// Told each quiz stage written, after it is written (where the learner was is kept);
  /// may be empty.
  std::function<void(std::int32_t, Util::GameEnum::QuizProgress)> displayed;

  /// Writes quiz quizNumber at stage quizProgress: what is answered stays revealed.
  void Display(std::int32_t quizNumber, Util::GameEnum::QuizProgress quizProgress);
};

/// Judges the answers, runs the one-second answer marks, moves the stage and handles
/// the screen's three buttons.
class QuizFacade : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("canvasSwitcher", canvasSwitcher)
        .Need("quizDisplayer", quizDisplayer)
        .Need("currentQuizManager", currentQuizManager)
        .Need("quizTypeManager", quizTypeManager)
        .Need("quizContentsManager", quizContentsManager)
        .NeedEach("allButtonEventTrigger", allButtonEventTrigger)
        .Need("interstitialAdMobScript", interstitialAdMobScript);
  }
  Util::CanvasSwitcher* canvasSwitcher = nullptr;      ///< wired with the scene
  QuizDisplayer* quizDisplayer = nullptr;              ///< wired with the scene
  CurrentQuizManager* currentQuizManager = nullptr;    ///< wired with the scene
  Util::QuizTypeManager* quizTypeManager = nullptr;    ///< wired with the scene
  QuizContentsManager* quizContentsManager = nullptr;  ///< wired with the scene
  /// The triggers that are disabled while an answer mark is shown.
  std::vector<engine::PointerTrigger*> allButtonEventTrigger;
  /// The labels that are not drawn while an answer mark is shown.
  std::vector<engine::TextLabel*> transitTextComponents;
  InterstitialAdMobScript* interstitialAdMobScript = nullptr;  ///< wired with the scene

  /// Judges an answer button's click; nothing happens once the quiz is answered.
  void OnPointerClick(engine::GameObject* answerButton, Util::GameEnum::AnswerButton quizAnswerButton);
  /// Handles BACK_SELECT_QUIZ, SHOW_ANSWER and NEXT_QUIZ; any other value does nothing.
  void OnPointerClick(Util::GameEnum::QuizSceneButton quizSceneButton);
  /// Starts the current quiz at the first stage of the chosen type and shows it.
  void DisplayQuiz();

  /// The first stage that a quiz of this type asks.
  static Util::GameEnum::QuizProgress FirstStage(Util::GameEnum::QuizType quizType);
  /// The stage after a right answer at `progress` in a quiz of this type.
  static Util::GameEnum::QuizProgress NextStage(Util::GameEnum::QuizProgress progress,
                                                Util::GameEnum::QuizType quizType);

 private:
  engine::Routine _ShowCorrectMark(engine::GameObject* answerButton);
  engine::Routine _ShowWrongMark(engine::GameObject* answerButton);
  void SetAllEventTrigger(bool isEnable);
};

/// An answer button's click, forwarded with the button's own object.
class QuinAnswerEvent : public engine::Component, public IButtonEvent {
 public:
  void ListReferences(engine::ReferenceList& r) const override { r.Need("quizFacade", quizFacade); }
  QuizFacade* quizFacade = nullptr;                                                       ///< wired with the scene
  Util::GameEnum::AnswerButton quizAnswerButton = Util::GameEnum::AnswerButton::ANSWER1;  ///< set per button

  void OnPointerDown() override {}
  void OnPointerUp() override {}
  void OnPointerClick() override { quizFacade->OnPointerClick(gameObject(), quizAnswerButton); }
};

/// One of the screen's three buttons.
class QuizSceneButtonEvent : public engine::Component, public IButtonEvent {
 public:
  void ListReferences(engine::ReferenceList& r) const override { r.Need("quizFacade", quizFacade); }
  QuizFacade* quizFacade = nullptr;  ///< wired with the scene
  /// Set per button.
  Util::GameEnum::QuizSceneButton quizSceneButton = Util::GameEnum::QuizSceneButton::BACK_SELECT_QUIZ;

  void OnPointerDown() override {}
  void OnPointerUp() override {}
  void OnPointerClick() override { quizFacade->OnPointerClick(quizSceneButton); }
};

}  // namespace QuizContentScene
