#include "lesson_tests/skill_test_screen.h"

#include "engine/scene.h"
#include "framework/answer_mark.h"
#include "text/table.h"

namespace LessonTest {

void LessonTestDisplayer::Display(GameEnum::TestContent testContentEnum) {
  const TestContent& testContent = testContentsManager->GetTestContent(testContentEnum);
  titleText->text = testContent.GetTitle();
  testImage->asset = testContent.GetSprite();
  answer1Text->text = testContent.GetAnswerText(1);
  answer2Text->text = testContent.GetAnswerText(2);
  answer3Text->text = testContent.GetAnswerText(3);
  answer4Text->text = testContent.GetAnswerText(4);
  followingButtonText->text =
      currentTestManager->IsLastTestContent() ? text::Text("test.to_lesson_menu") : text::Text("button.next");
  if (displayed) displayed(testContentEnum);
}

}  // namespace LessonTest

void LessonTestFacade::DisplayTest() {
  // Called when the test is entered, at its first question.
  if (lessonTestCoach != nullptr) lessonTestCoach->OnTestEntered();
  testDisplayer->Display(currentTestManager->GetCurrentTestContentEnum());
}

void LessonTestFacade::OnPointerClick(engine::GameObject* answerButton, GameEnum::AnswerButton lessonTestAnswerButton) {
  const LessonTest::TestContent& testContent =
      testContentsManager->GetTestContent(currentTestManager->GetCurrentTestContentEnum());
  const bool right = lessonTestAnswerButton == testContent.GetCorrectAnswer();
  if (lessonTestCoach != nullptr) lessonTestCoach->OnAnswered(right);
  if (right) {
    scene()->StartRoutine(_ShowCorrectMark(answerButton));
  } else {
    scene()->StartRoutine(_ShowWrongMark(answerButton));
  }
}

void LessonTestFacade::OnPointerClick(GameEnum::LessonTestSceneButton lessonTestSceneButton) {
  using Button = GameEnum::LessonTestSceneButton;
  switch (lessonTestSceneButton) {
    case Button::FOLLOWING:
      if (currentTestManager->IsLastTestContent()) {
        Leave(GameEnum::Canvas::SELECT_LESSON_CHAPTER);
      } else {
        StepTo(GetFollowingTestEnum());
      }
      break;
    case Button::PREVIOUS:
      if (currentTestManager->IsFirstTestContent()) {
        // Back into the lessons at the chapter's last page; the question stays.
        Leave(GameEnum::Canvas::LESSON_CONTENT);
        currentLessonManager->SetCurrentLessonLastEnum();
        lessonContentFacade->DisplayLesson();
      } else {
        StepTo(GetPreviousTestEnum());
      }
      break;
    case Button::BACK_SELECT_PARAGRAPH: Leave(selectParagraphCanvasGetter->GetSelectParagraphCanvas()); break;
  }
}

void LessonTestFacade::StepTo(GameEnum::TestContent testContentEnum) {
  // Looked up before it is stored, so a link without a question (which the first- and
  // last-question tests rule out) could not leave the position on NOTHING.
  testContentsManager->GetTestContent(testContentEnum);
  currentTestManager->SetCurrentTestEnum(testContentEnum);
  if (lessonTestCoach != nullptr) lessonTestCoach->OnQuestionShown();
  testDisplayer->Display(testContentEnum);
}

void LessonTestFacade::Leave(GameEnum::Canvas toCanvas) {
  canvasSwitcher->Switch(toCanvas);
  if (lessonTestCoach != nullptr) lessonTestCoach->OnScreenLeft();
}

Util::GameEnum::TestContent LessonTestFacade::GetPreviousTestEnum() const {
  return testContentsManager->GetTestContent(currentTestManager->GetCurrentTestContentEnum()).GetPreviousTestEnum();
}

Util::GameEnum::TestContent LessonTestFacade::GetFollowingTestEnum() const {
  return testContentsManager->GetTestContent(currentTestManager->GetCurrentTestContentEnum()).GetFollowingTestEnum();
}

engine::Routine LessonTestFacade::_ShowCorrectMark(engine::GameObject* answerButton) {
  // A right answer moves on by itself, except on the chapter's last question.
  return Util::ShowAnswerMark(
      *answerButton, true, [this](bool enabled) { SetAllEventTrigger(enabled); },
      [this] {
        if (!currentTestManager->IsLastTestContent()) OnPointerClick(GameEnum::LessonTestSceneButton::FOLLOWING);
      });
}

engine::Routine LessonTestFacade::_ShowWrongMark(engine::GameObject* answerButton) {
  return Util::ShowAnswerMark(*answerButton, false, [this](bool enabled) { SetAllEventTrigger(enabled); });
}

void LessonTestFacade::SetAllEventTrigger(bool isEnable) {
  for (engine::PointerTrigger* trigger : allButtonEventTrigger) trigger->enabled = isEnable;
  for (engine::TextLabel* label : transitTextComponents) label->color.a = isEnable ? 1.0f : 0.0f;
}
