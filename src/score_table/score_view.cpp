#include "score_table/score_view.h"

#include <stdexcept>
#include <string_view>

#include "score_table/score_text.h"
#include "text/numbers.h"
#include "text/table.h"

namespace ScoreView {

using Util::GameEnum;

namespace {

struct StepButton {
  engine::PointerTrigger* trigger;
  engine::TextLabel* label;
};

StepButton StepButtonOf(engine::GameObject* button) {
  if (button == nullptr) throw std::out_of_range("score table step button not wired");
  return StepButton{&button->RequireComponent<engine::PointerTrigger>(),
                    &button->Require("Text").RequireComponent<engine::TextLabel>()};
}

void Set(const StepButton& button, bool enabled, std::string_view caption) {
  button.trigger->enabled = enabled;
  button.label->text = enabled ? std::string(caption) : std::string();
}

}  // namespace

void CurrentScoreViewManager::Start() {
  currentFan = GameEnum::ScoreViewFan::FAN1;
  currentFu = GameEnum::ScoreViewFu::FU30;
}

void CurrentScoreViewManager::ChangeScore(GameEnum::ScoreViewSceneButton button) {
  const int fan = static_cast<int>(currentFan);
  const int fu = static_cast<int>(currentFu);
  switch (button) {
    case GameEnum::ScoreViewSceneButton::FAN_UP: currentFan = static_cast<GameEnum::ScoreViewFan>(fan + 1); break;
    case GameEnum::ScoreViewSceneButton::FAN_DOWN: currentFan = static_cast<GameEnum::ScoreViewFan>(fan - 1); break;
    case GameEnum::ScoreViewSceneButton::FU_UP: currentFu = static_cast<GameEnum::ScoreViewFu>(fu + 1); break;
    case GameEnum::ScoreViewSceneButton::FU_DOWN: currentFu = static_cast<GameEnum::ScoreViewFu>(fu - 1); break;
    case GameEnum::ScoreViewSceneButton::BACK_TITLE: break;
  }
}

void CurrentScoreDisplayer::Display() {
  const GameEnum::ScoreViewFan fan = currentScoreViewManager->GetCurrentFan();
  const GameEnum::ScoreViewFu fu = currentScoreViewManager->GetCurrentFu();
  fanText->text = ConvertToString(fan);
  fuText->text = ConvertToString(fu);
  parentScoreText->text = scoreViewTextGetter->GetScoreText(fan, fu, true);
  childScoreText->text = scoreViewTextGetter->GetScoreText(fan, fu, false);
}

std::string CurrentScoreDisplayer::ConvertToString(GameEnum::ScoreViewFan fan) {
  const int index = static_cast<int>(fan);
  if (index < 0 || index >= GameEnum::ScoreViewFanCount) return "ERR";
  // The last step stands for 13 han and more.
  return index + 1 < GameEnum::ScoreViewFanCount ? text::HanText(HanOf(fan)) : text::Text("score_view.han_13_or_more");
}

std::string CurrentScoreDisplayer::ConvertToString(GameEnum::ScoreViewFu fu) {
  const int index = static_cast<int>(fu);
  return index >= 0 && index < GameEnum::ScoreViewFuCount ? text::FuText(FuOf(fu)) : "ERR";
}

void ScoreViewButtonEnabler::Enable() {
  const StepButton up = StepButtonOf(fanUp);
  const StepButton down = StepButtonOf(fanDown);
  const StepButton fuUpButton = StepButtonOf(fuUp);
  const StepButton fuDownButton = StepButtonOf(fuDown);

  const GameEnum::ScoreViewFan fan = currentScoreViewManager->GetCurrentFan();
  Set(down, fan != GameEnum::ScoreViewFan::FAN1, text::Get("score_view.down"));
  Set(up, fan != GameEnum::ScoreViewFan::FAN13, text::Get("score_view.up"));

  const GameEnum::ScoreViewFu fu = currentScoreViewManager->GetCurrentFu();
  Set(fuDownButton, fu != GameEnum::ScoreViewFu::FU20, text::Get("score_view.down"));
  Set(fuUpButton, fu != GameEnum::ScoreViewFu::FU110, text::Get("score_view.up"));
}

void ScoreViewFacade::Start() {
  currentScoreDisplayer->Display();
  scoreViewButtonEnabler->Enable();
}

void ScoreViewFacade::OnPointerClick(GameEnum::ScoreViewSceneButton button) {
  switch (button) {
    case GameEnum::ScoreViewSceneButton::FAN_UP:
    case GameEnum::ScoreViewSceneButton::FAN_DOWN:
    case GameEnum::ScoreViewSceneButton::FU_UP:
    case GameEnum::ScoreViewSceneButton::FU_DOWN:
      currentScoreViewManager->ChangeScore(button);
      currentScoreDisplayer->Display();
      scoreViewButtonEnabler->Enable();
      break;
    case GameEnum::ScoreViewSceneButton::BACK_TITLE: canvasSwitcher->Switch(GameEnum::Canvas::TITLE); break;
  }
}

}  // namespace ScoreView
