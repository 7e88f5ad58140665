#include "score_table/score_view.h"

#include <stdexcept>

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

void Set(const StepButton& button, bool enabled, const char* caption) {
  button.trigger->enabled = enabled;
  button.label->text = enabled ? caption : "";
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
  static constexpr const char* kLabels[GameEnum::ScoreViewFanCount] = {
      "１翻", "２翻", "３翻", "４翻", "５翻", "６翻", "７翻", "８翻", "９翻", "10翻", "11翻", "12翻", "13翻以上",
  };
  const int index = static_cast<int>(fan);
  return index >= 0 && index < GameEnum::ScoreViewFanCount ? kLabels[index] : "ERR";
}

std::string CurrentScoreDisplayer::ConvertToString(GameEnum::ScoreViewFu fu) {
  static constexpr const char* kLabels[GameEnum::ScoreViewFuCount] = {
      "20符", "25符", "30符", "40符", "50符", "60符", "70符", "80符", "90符", "100符", "110符",
  };
  const int index = static_cast<int>(fu);
  return index >= 0 && index < GameEnum::ScoreViewFuCount ? kLabels[index] : "ERR";
}

void ScoreViewButtonEnabler::Enable() {
  const StepButton up = StepButtonOf(fanUp);
  const StepButton down = StepButtonOf(fanDown);
  const StepButton fuUpButton = StepButtonOf(fuUp);
  const StepButton fuDownButton = StepButtonOf(fuDown);

  const GameEnum::ScoreViewFan fan = currentScoreViewManager->GetCurrentFan();
  Set(down, fan != GameEnum::ScoreViewFan::FAN1, "－");
  Set(up, fan != GameEnum::ScoreViewFan::FAN13, "＋");

  const GameEnum::ScoreViewFu fu = currentScoreViewManager->GetCurrentFu();
  Set(fuDownButton, fu != GameEnum::ScoreViewFu::FU20, "－");
  Set(fuUpButton, fu != GameEnum::ScoreViewFu::FU110, "＋");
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
