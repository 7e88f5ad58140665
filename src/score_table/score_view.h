#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ui.h"
#include "framework/button_event.h"
#include "framework/canvas.h"
#include "framework/game_enum.h"
#include "score_table/score_text.h"

namespace ScoreView {

/// The cell of the score table on show; 1 han 30 fu from the start of the scene.
class CurrentScoreViewManager : public engine::Component {
 public:
  void Start() override;
  Util::GameEnum::ScoreViewFan GetCurrentFan() const { return currentFan; }
  Util::GameEnum::ScoreViewFu GetCurrentFu() const { return currentFu; }
  /// Steps the han or the fu by one enumeration value. The ends of the ranges are not
  /// checked here: the step buttons are disabled there.
  void ChangeScore(Util::GameEnum::ScoreViewSceneButton button);

 private:
  Util::GameEnum::ScoreViewFan currentFan = Util::GameEnum::ScoreViewFan::FAN1;
  Util::GameEnum::ScoreViewFu currentFu = Util::GameEnum::ScoreViewFu::FU30;
};

/// Writes the han and fu labels and both seats' texts of the current cell.
class CurrentScoreDisplayer : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("currentScoreViewManager", currentScoreViewManager)
        .Need("fanText", fanText)
        .Need("fuText", fuText)
        .Need("parentScoreText", parentScoreText)
        .Need("childScoreText", childScoreText)
        .Need("scoreViewTextGetter", scoreViewTextGetter);
  }
  CurrentScoreViewManager* currentScoreViewManager = nullptr;  ///< wired with the scene
  engine::TextLabel* fanText = nullptr;                        ///< the han label
  engine::TextLabel* fuText = nullptr;                         ///< the fu label
  engine::TextLabel* parentScoreText = nullptr;                ///< the dealer's text
  engine::TextLabel* childScoreText = nullptr;                 ///< the non-dealer's text
  ScoreViewTextGetter* scoreViewTextGetter = nullptr;          ///< wired with the scene

  void Display();

 private:
  static std::string ConvertToString(Util::GameEnum::ScoreViewFan fan);
  static std::string ConvertToString(Util::GameEnum::ScoreViewFu fu);
};

/// Blanks and disables the step buttons at the ends of the han and fu ranges.
class ScoreViewButtonEnabler : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("currentScoreViewManager", currentScoreViewManager)
        .Need("fanUp", fanUp)
        .Need("fanDown", fanDown)
        .Need("fuUp", fuUp)
        .Need("fuDown", fuDown);
  }
  CurrentScoreViewManager* currentScoreViewManager = nullptr;  ///< wired with the scene
  engine::GameObject* fanUp = nullptr;                         ///< step button with a "Text" child
  engine::GameObject* fanDown = nullptr;                       ///< step button with a "Text" child
  engine::GameObject* fuUp = nullptr;                          ///< step button with a "Text" child
  engine::GameObject* fuDown = nullptr;                        ///< step button with a "Text" child

  void Enable();
};

/// Decides what the score table's buttons do; writes the first cell when the scene starts.
class ScoreViewFacade : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("canvasSwitcher", canvasSwitcher)
        .Need("currentScoreViewManager", currentScoreViewManager)
        .Need("currentScoreDisplayer", currentScoreDisplayer)
        .Need("scoreViewButtonEnabler", scoreViewButtonEnabler);
  }
  Util::CanvasSwitcher* canvasSwitcher = nullptr;              ///< wired with the scene
  CurrentScoreViewManager* currentScoreViewManager = nullptr;  ///< wired with the scene
  CurrentScoreDisplayer* currentScoreDisplayer = nullptr;      ///< wired with the scene
  ScoreViewButtonEnabler* scoreViewButtonEnabler = nullptr;    ///< wired with the scene

  /// Runs after the text table and the current cell started (the scene adds them first).
  void Start() override;
  void OnPointerClick(Util::GameEnum::ScoreViewSceneButton button);
};

/// Forwards one score table button's click to the facade.
class ScoreViewButtonEvent : public engine::Component, public IButtonEvent {
 public:
  void ListReferences(engine::ReferenceList& r) const override { r.Need("scoreViewFacade", scoreViewFacade); }
  ScoreViewFacade* scoreViewFacade = nullptr;  ///< set with the scene
  Util::GameEnum::ScoreViewSceneButton scoreViewSceneButton =
      Util::GameEnum::ScoreViewSceneButton::BACK_TITLE;  ///< set with the scene

  void OnPointerDown() override {}
  void OnPointerUp() override {}
  void OnPointerClick() override { scoreViewFacade->OnPointerClick(scoreViewSceneButton); }
};

}  // namespace ScoreView
