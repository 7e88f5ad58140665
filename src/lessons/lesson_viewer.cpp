/*
 * Moves the lesson viewer through its pages. A click ends either in a canvas switch or in StepTo,
 * which stores the neighbouring page as the current position and then has the displayer write it.
 * The position manager is the state both classes share: the page content comes from the enum
 * passed in, but the following button is set from the stored position.
 */
#include "lessons/lesson_viewer.h"
#include "text/table.h"

namespace LessonContentScene {

namespace {
constexpr std::string_view kFollowingCaption = text::Key("button.next");
constexpr std::string_view kTestCaption = text::Key("lesson.to_test");
}  // namespace

void LessonDisplayer::Display(GameEnum::LessonContent lessonContentEnum) {
  const LessonContent& lessonContent = lessonContentsManager->GetLessonContent(lessonContentEnum);
  titleText->text = lessonContent.GetTitle();
  lessonImage->asset = lessonContent.GetSprite();
  // Tested before IsLastLessonContent, so a page for which both hold gets the empty caption and a
  // disabled trigger instead of the test caption.
  if (currentLessonManager->IsLastSummaryContent()) {
    // The end of the summary-only run: nothing follows.
    followingButtonText->text = "";
    followingButtonEventTrigger->enabled = false;
  } else {
    followingButtonText->text =
        text::Text(currentLessonManager->IsLastLessonContent() ? kTestCaption : kFollowingCaption);
    // The trigger object outlives the page, so without this a step back from the end of the
    // summary run would leave the button disabled.
    followingButtonEventTrigger->enabled = true;
  }
  if (displayed) displayed(lessonContentEnum);
}

void LessonContentFacade::DisplayLesson() {
  lessonDisplayer->Display(currentLessonManager->GetCurrentLessonContentEnum());
}

void LessonContentFacade::OnPointerClick(GameEnum::LessonContentSceneButton lessonContentSceneButton) {
  using Button = GameEnum::LessonContentSceneButton;
  switch (lessonContentSceneButton) {
    case Button::FOLLOWING:
      if (currentLessonManager->IsLastLessonContent()) {
        // A chapter's last page hands over to its test; the page stays where it is.
        canvasSwitcher->Switch(GameEnum::Canvas::LESSON_TEST);
        currentTestManager->SetCurrentTestFirstEnum();
        lessonTestFacade->DisplayTest();
      } else {
        StepTo(GetFollowingLessonEnum());
      }
      break;
    case Button::PREVIOUS:
      if (currentLessonManager->IsFirstLessonContent()) {
        canvasSwitcher->Switch(selectParagraphCanvasGetter->GetSelectParagraphCanvas());
      } else if (currentLessonManager->GetCurrentLessonContentEnum() == GameEnum::LessonContent::SUM_CH1_PG1) {
        // This page leaves for chapter selection instead of following its previous link. The
        // branch is reached only when the position manager does not already count the page as a
        // first one.
        canvasSwitcher->Switch(GameEnum::Canvas::SELECT_LESSON_CHAPTER);
      } else {
        StepTo(GetPreviousLessonEnum());
      }
      break;
    case Button::BACK_SELECT_PARAGRAPH:
      if (currentChapterManager->GetCurrentChapter() == GameEnum::LessonChapter::SUMMARY_ONLY) {
        canvasSwitcher->Switch(GameEnum::Canvas::SELECT_LESSON_CHAPTER);
      } else {
        canvasSwitcher->Switch(selectParagraphCanvasGetter->GetSelectParagraphCanvas());
      }
      break;
  }
}

void LessonContentFacade::StepTo(GameEnum::LessonContent lessonContentEnum) {
  // Looked up before it is stored, so a link without a page (which the first- and
  // last-page tests rule out) could not leave the position on NOTHING.
  lessonContentsManager->GetLessonContent(lessonContentEnum);
  // Must come before Display, which would otherwise choose the caption and trigger for the page
  // being left.
  currentLessonManager->SetCurrentLessonEnum(lessonContentEnum);
  lessonDisplayer->Display(lessonContentEnum);
}

GameEnum::LessonContent LessonContentFacade::GetFollowingLessonEnum() const {
  return lessonContentsManager->GetLessonContent(currentLessonManager->GetCurrentLessonContentEnum())
      .GetFollowingLessonEnum();
}

GameEnum::LessonContent LessonContentFacade::GetPreviousLessonEnum() const {
  return lessonContentsManager->GetLessonContent(currentLessonManager->GetCurrentLessonContentEnum())
      .GetPreviousLessonEnum();
}

}  // namespace LessonContentScene
