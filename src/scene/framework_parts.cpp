#include "scene/framework_parts.h"

#include <string>

namespace scene {

using Util::GameEnum;

void FrameworkParts::Build(BuildContext& context) {
  engine::GameObject& systems = context.systems;
  allCanvasManager = &systems.AddComponent<AllCanvasManager>();
  activeCanvasManager = &systems.AddComponent<Util::ActiveCanvasManager>();
  allButtonsEnabler = &systems.AddComponent<Util::AllButtonsEnabler>();
  canvasSwitcher = &systems.AddComponent<Util::CanvasSwitcher>();
  debugInitializer = &systems.AddComponent<MyDebug::DebugInitializer>();
  buttonAnimator = &systems.AddComponent<Util::UtilButtonAnimator>();
  answerButtonAnimator = &systems.AddComponent<UtilAnswerButtonAnimator>();
  buttonSEPlayer = &systems.AddComponent<Util::UtilButtonSEPlayer>();
  clickSE = &systems.AddChild("ClickSound").AddComponent<engine::SoundPlayer>("click");

  activeCanvasManager->allCanvasManager = allCanvasManager;
  canvasSwitcher->allCanvasManager = allCanvasManager;
  canvasSwitcher->activeCanvasManager = activeCanvasManager;
  canvasSwitcher->allButtonsEnabler = allButtonsEnabler;
  canvasSwitcher->switchFadeTime = 0.25f;
  debugInitializer->allCanvasManager = allCanvasManager;
  buttonSEPlayer->cursorSE = clickSE;

  context.feedback = ButtonFeedback{buttonAnimator, answerButtonAnimator, buttonSEPlayer};
}

engine::GameObject& FrameworkParts::AddPanel(BuildContext& context, GameEnum::Canvas canvas) {
  engine::GameObject& panel = context.scene.AddPanel(std::string(Util::ToName(canvas)));
  AllCanvasManager& registry = *allCanvasManager;
  engine::GameObject* p = &panel;
  switch (canvas) {
    case GameEnum::Canvas::TITLE: registry.titleCanvas = p; break;
    case GameEnum::Canvas::SELECT_LESSON_CHAPTER: registry.selectLessonChapterCanvas = p; break;
    case GameEnum::Canvas::SELECT_CHAPTER1_PARAGRAPH: registry.selectChapter1ParagraphCanvas = p; break;
    case GameEnum::Canvas::SELECT_CHAPTER2_PARAGRAPH: registry.selectChapter2ParagraphCanvas = p; break;
    case GameEnum::Canvas::SELECT_CHAPTER3_PARAGRAPH: registry.selectChapter3ParagraphCanvas = p; break;
    case GameEnum::Canvas::SELECT_CHAPTER4_PARAGRAPH: registry.selectChapter4ParagraphCanvas = p; break;
    case GameEnum::Canvas::SELECT_CHAPTER5_PARAGRAPH: registry.selectChapter5ParagraphCanvas = p; break;
    case GameEnum::Canvas::LESSON_CONTENT: registry.lessonContentCanvas = p; break;
    case GameEnum::Canvas::LESSON_TEST: registry.lessonTestCanvas = p; break;
    case GameEnum::Canvas::SELECT_QUIZ_TYPE: registry.selectQuizTypeCanvas = p; break;
    case GameEnum::Canvas::QUIZ_CONTENT: registry.quizContentCanvas = p; break;
    case GameEnum::Canvas::SCORE_VIEW: registry.scoreViewCanvas = p; break;
    case GameEnum::Canvas::ABOUT_APP: registry.aboutAppCanvas = p; break;
    case GameEnum::Canvas::DRILL_MENU: registry.drillMenuCanvas = p; break;
    case GameEnum::Canvas::DRILL_CONTENT: registry.drillContentCanvas = p; break;
    case GameEnum::Canvas::DRILL_SUMMARY: registry.drillSummaryCanvas = p; break;
    case GameEnum::Canvas::STATS_VIEW: registry.statsViewCanvas = p; break;
  }
  return panel;
}

void FrameworkParts::Wire() { debugInitializer->titleCanvas = allCanvasManager->titleCanvas; }

void FrameworkParts::State(ValueList& out) const {
  const engine::GameObject* active = activeCanvasManager->GetActiveCanvas();
  out.emplace_back("activeCanvas", active == nullptr ? std::string() : active->name());
}

void FrameworkParts::Config(ValueList& out) const {
  out.emplace_back("switchFadeTime", static_cast<double>(canvasSwitcher->switchFadeTime));
}

}  // namespace scene
