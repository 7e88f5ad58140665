#pragma once

#include <functional>
#include <vector>

#include "engine/object.h"
#include "engine/timing.h"
#include "engine/ui.h"
#include "framework/button_event.h"
#include "framework/canvas.h"
#include "framework/game_enum.h"
#include "lesson_tests/skill_test_coach.h"
#include "lesson_tests/skill_test_content.h"
#include "menus/lesson_position.h"
#include "menus/lesson_screens.h"

namespace LessonTest {

/// Writes a test question into the test screen: title, picture, the four answers and
/// the following button's caption.
class LessonTestDisplayer : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("currentTestManager", currentTestManager)
        .Need("testContentsManager", testContentsManager)
        .Need("titleText", titleText)
        .Need("followingButtonText", followingButtonText)
        .Need("testImage", testImage);
  }
  Util::CurrentTestManager* currentTestManager = nullptr;  ///< wired with the scene
  TestContentsManager* testContentsManager = nullptr;      ///< wired with the scene
  engine::TextLabel* titleText = nullptr;                  ///< the question's title
  engine::TextLabel* followingButtonText = nullptr;        ///< the following button's caption
  engine::Picture* testImage = nullptr;                    ///< the question's picture
  engine::TextLabel* answer1Text = nullptr;                ///< caption of ANSWER1
  engine::TextLabel* answer2Text = nullptr;                ///< caption of ANSWER2
  engine::TextLabel* answer3Text = nullptr;                ///< caption of ANSWER3
  engine::TextLabel* answer4Text = nullptr;                ///< caption of ANSWER4
  /// Told each question written, after it is written (where the learner was is kept);
  /// may be empty.
  std::function<void(GameEnum::TestContent)> displayed;

  /// Writes this question; it must already be the current question, since the
  /// following button's caption is decided by the position state.
  void Display(GameEnum::TestContent testContentEnum);
};

}  // namespace LessonTest

/// Judges the answers of the test screen, runs the one-second answer marks and handles
/// the screen's three buttons.
class LessonTestFacade : public engine::Component, public Util::ITestScreen {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("canvasSwitcher", canvasSwitcher)
        .Need("currentTestManager", currentTestManager)
        .Need("testDisplayer", testDisplayer)
        .Need("testContentsManager", testContentsManager)
        .Need("selectParagraphCanvasGetter", selectParagraphCanvasGetter)
        .Need("lessonContentFacade", lessonContentFacade)
        .Need("currentLessonManager", currentLessonManager)
        .Need("currentChapterManager", currentChapterManager)
        .NeedEach("allButtonEventTrigger", allButtonEventTrigger)
        .NeedEach("transitTextComponents", transitTextComponents);
  }
  using GameEnum = Util::GameEnum;

  Util::CanvasSwitcher* canvasSwitcher = nullptr;                            ///< wired with the scene
  Util::CurrentTestManager* currentTestManager = nullptr;                    ///< wired with the scene
  LessonTest::LessonTestDisplayer* testDisplayer = nullptr;                  ///< wired with the scene
  LessonTest::TestContentsManager* testContentsManager = nullptr;            ///< wired with the scene
  Util::SelectParagraphCanvasGetter* selectParagraphCanvasGetter = nullptr;  ///< wired with the scene
  Util::ILessonScreen* lessonContentFacade = nullptr;                        ///< wired with the scene
  Util::CurrentLessonManager* currentLessonManager = nullptr;                ///< wired with the scene
  Util::CurrentChapterManager* currentChapterManager = nullptr;              ///< wired with the scene
  /// The triggers disabled while an answer mark is shown.
  std::vector<engine::PointerTrigger*> allButtonEventTrigger;
  /// The labels made transparent (colour kept) while an answer mark is shown.
  std::vector<engine::TextLabel*> transitTextComponents;
  /// The hint and first-try lines; wired with the scene, or nullptr for none.
  LessonTest::LessonTestCoach* lessonTestCoach = nullptr;

  /// An answer button's click: starts the right or the wrong mark on that button.
  void OnPointerClick(engine::GameObject* answerButton, GameEnum::AnswerButton lessonTestAnswerButton);
  /// A screen button's click.
  void OnPointerClick(GameEnum::LessonTestSceneButton lessonTestSceneButton);
  /// Shows the current question.
  void DisplayTest() override;

 private:
  GameEnum::TestContent GetPreviousTestEnum() const;
  GameEnum::TestContent GetFollowingTestEnum() const;
  /// A step inside the panel: stores the question and writes it, without a fade.
  void StepTo(GameEnum::TestContent testContentEnum);
  /// Starts the switch to another panel.
  void Leave(GameEnum::Canvas toCanvas);
  engine::Routine _ShowCorrectMark(engine::GameObject* answerButton);
  engine::Routine _ShowWrongMark(engine::GameObject* answerButton);
  void SetAllEventTrigger(bool isEnable);
};

namespace LessonTest {

/// Forwards an answer button's click, with the button's own object, to the facade.
class TestAnswerButtonEvent : public engine::Component, public IButtonEvent {
 public:
  void ListReferences(engine::ReferenceList& r) const override { r.Need("lessonTestFacade", lessonTestFacade); }
  LessonTestFacade* lessonTestFacade = nullptr;  ///< wired with the scene
  GameEnum::AnswerButton lessonTestAnswerButton = GameEnum::AnswerButton::ANSWER1;

  void OnPointerDown() override {}
  void OnPointerUp() override {}
  void OnPointerClick() override { lessonTestFacade->OnPointerClick(gameObject(), lessonTestAnswerButton); }
};

/// Forwards a screen button's click to the facade.
class LessonTestButtonEvent : public engine::Component, public IButtonEvent {
 public:
  void ListReferences(engine::ReferenceList& r) const override { r.Need("lessonTestFacade", lessonTestFacade); }
  LessonTestFacade* lessonTestFacade = nullptr;  ///< wired with the scene
  GameEnum::LessonTestSceneButton lessonTestSceneButton = GameEnum::LessonTestSceneButton::PREVIOUS;

  void OnPointerDown() override {}
  void OnPointerUp() override {}
  void OnPointerClick() override { lessonTestFacade->OnPointerClick(lessonTestSceneButton); }
};

}  // namespace LessonTest
