#pragma once

#include "engine/ui.h"
#include "framework/button_feedback.h"
#include "framework/canvas.h"
#include "framework/game_enum.h"
#include "scene/context.h"

namespace scene {

/// The screen framework's scene-wide components.
struct FrameworkParts {
  AllCanvasManager* allCanvasManager = nullptr;
  Util::ActiveCanvasManager* activeCanvasManager = nullptr;
  Util::AllButtonsEnabler* allButtonsEnabler = nullptr;
  Util::CanvasSwitcher* canvasSwitcher = nullptr;
  MyDebug::DebugInitializer* debugInitializer = nullptr;
  Util::UtilButtonAnimator* buttonAnimator = nullptr;
  UtilAnswerButtonAnimator* answerButtonAnimator = nullptr;
  Util::UtilButtonSEPlayer* buttonSEPlayer = nullptr;
  engine::SoundPlayer* clickSE = nullptr;

  /// Creates the components on the systems object and fills in the context's feedback.
  void Build(BuildContext& context);
  /// Creates one screen panel and records it in the registry.
  engine::GameObject& AddPanel(BuildContext& context, Util::GameEnum::Canvas canvas);
  /// Wires the start-up of the panels (after every panel exists).
  void Wire();
  void State(ValueList& out) const;
  void Config(ValueList& out) const;
};

}  // namespace scene
