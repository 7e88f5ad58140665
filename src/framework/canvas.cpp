#include "framework/canvas.h"

#include "engine/scene.h"

using Util::GameEnum;

engine::GameObject* AllCanvasManager::GetCanvas(GameEnum::Canvas canvas) const {
  switch (canvas) {
    case GameEnum::Canvas::TITLE: return titleCanvas;
    case GameEnum::Canvas::SELECT_LESSON_CHAPTER: return selectLessonChapterCanvas;
    case GameEnum::Canvas::SELECT_CHAPTER1_PARAGRAPH: return selectChapter1ParagraphCanvas;
    case GameEnum::Canvas::SELECT_CHAPTER2_PARAGRAPH: return selectChapter2ParagraphCanvas;
    case GameEnum::Canvas::SELECT_CHAPTER3_PARAGRAPH: return selectChapter3ParagraphCanvas;
    case GameEnum::Canvas::SELECT_CHAPTER4_PARAGRAPH: return selectChapter4ParagraphCanvas;
    case GameEnum::Canvas::SELECT_CHAPTER5_PARAGRAPH: return selectChapter5ParagraphCanvas;
    case GameEnum::Canvas::LESSON_CONTENT: return lessonContentCanvas;
    case GameEnum::Canvas::LESSON_TEST: return lessonTestCanvas;
    case GameEnum::Canvas::SELECT_QUIZ_TYPE: return selectQuizTypeCanvas;
    case GameEnum::Canvas::QUIZ_CONTENT: return quizContentCanvas;
    case GameEnum::Canvas::SCORE_VIEW: return scoreViewCanvas;
    case GameEnum::Canvas::ABOUT_APP: return aboutAppCanvas;
    case GameEnum::Canvas::DRILL_MENU: return drillMenuCanvas;
    case GameEnum::Canvas::DRILL_CONTENT: return drillContentCanvas;
    case GameEnum::Canvas::DRILL_SUMMARY: return drillSummaryCanvas;
    case GameEnum::Canvas::STATS_VIEW: return statsViewCanvas;
  }
  return nullptr;
}

std::vector<engine::GameObject*> AllCanvasManager::getAllCanvas() const {
  std::vector<engine::GameObject*> all;
  all.reserve(GameEnum::CanvasCount);
  for (int i = 0; i < GameEnum::CanvasCount; ++i) all.push_back(GetCanvas(static_cast<GameEnum::Canvas>(i)));
  return all;
}

namespace Util {

void ActiveCanvasManager::Start() { activeCanvas = allCanvasManager->GetCanvas(GameEnum::Canvas::TITLE); }

void ActiveCanvasManager::SetActiveCanvas(GameEnum::Canvas canvas) {
  activeCanvas = allCanvasManager->GetCanvas(canvas);
}

void AllButtonsEnabler::Disable() {
  for (engine::PointerTrigger* trigger : scene()->ShownTriggers()) {
    if (!trigger->enabled) continue;
    trigger->enabled = false;
    trigger->held = true;
    tmpEventTriggers.push_back(trigger);
  }
}

void AllButtonsEnabler::Enable() {
  for (engine::PointerTrigger* trigger : tmpEventTriggers) {
    trigger->enabled = true;
    trigger->held = false;
  }
  tmpEventTriggers = {};
}

void CanvasSwitcher::Switch(GameEnum::Canvas toCanvas) { scene()->StartRoutine(_Switch(toCanvas)); }

// Two steps: the fade-out begins and the buttons are blocked at once; after
// switchFadeTime the old panel is hidden and, in the same frame, the target is shown, starts
// fading in, becomes active and the buttons are unblocked. The fade-in is not waited for.
engine::Routine CanvasSwitcher::_Switch(GameEnum::Canvas toCanvas) {
  engine::GameObject* oldActiveCanvas = activeCanvasManager->GetActiveCanvas();
  engine::ScreenPanel* oldActiveCanvasGroup = oldActiveCanvas->GetComponent<engine::ScreenPanel>();
  oldActiveCanvasGroup->opacity = 1.0f;
  scene()->tweens().To(&oldActiveCanvasGroup->opacity, 0.0f, switchFadeTime);
  allButtonsEnabler->Disable();
  co_await scene()->Wait(switchFadeTime);

  oldActiveCanvas->SetActive(false);
  engine::GameObject* newActiveCanvas = allCanvasManager->GetCanvas(toCanvas);
  engine::ScreenPanel* newActiveCanvasGroup = newActiveCanvas->GetComponent<engine::ScreenPanel>();
  newActiveCanvasGroup->opacity = 0.0f;
  newActiveCanvas->SetActive(true);
  scene()->tweens().To(&newActiveCanvasGroup->opacity, 1.0f, switchFadeTime);
  activeCanvasManager->SetActiveCanvas(toCanvas);
  allButtonsEnabler->Enable();
  if (switched) switched(toCanvas);
}

}  // namespace Util

namespace MyDebug {

void DebugInitializer::InitializeCanvases() {
  for (engine::GameObject* canvas : allCanvasManager->getAllCanvas()) canvas->SetActive(false);
  titleCanvas->SetActive(true);
}

}  // namespace MyDebug
