#pragma once

#include "engine/ui.h"
#include "framework/safe_area.h"
#include "menus/title.h"
#include "scene/context.h"

namespace scene {

struct Wiring;
struct FrameworkParts;

/// The title panel: the four mode buttons and the drill's, the three outside links and the badge.
struct TitleParts {
  engine::GameObject* panel = nullptr;
  engine::GameObject* lessonMode = nullptr;
  engine::GameObject* quizMode = nullptr;
  engine::GameObject* scoreViewMode = nullptr;
  engine::GameObject* aboutAppMode = nullptr;
  engine::GameObject* drillMode = nullptr;
  engine::GameObject* share = nullptr;
  engine::GameObject* otherApp = nullptr;
  engine::GameObject* privacyPolicy = nullptr;
  engine::TextLabel* newText = nullptr;
  NewTextSetter* newTextSetter = nullptr;
  TitleScene::TitleFacade* titleFacade = nullptr;
  TitleScene::TitleButtonEvent* lessonModeEvent = nullptr;
  TitleScene::TitleButtonEvent* quizModeEvent = nullptr;
  TitleScene::TitleButtonEvent* scoreViewModeEvent = nullptr;
  TitleScene::TitleButtonEvent* aboutAppModeEvent = nullptr;
  TitleScene::TitleButtonEvent* drillModeEvent = nullptr;

  void Build(BuildContext& context, FrameworkParts& framework);
  void Wire(Wiring& wiring);
};

}  // namespace scene
