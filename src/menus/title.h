#pragma once

#include "about/about_app.h"
#include "engine/object.h"
#include "framework/button_event.h"
#include "framework/canvas.h"
#include "framework/game_enum.h"

namespace TitleScene {

/// Decides what the title's mode buttons do.
class TitleFacade : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("canvasSwitcher", canvasSwitcher)
        .Need("currentAboutAppManager", currentAboutAppManager)
        .Need("aboutAppFacade", aboutAppFacade);
  }
  Util::CanvasSwitcher* canvasSwitcher = nullptr;                  ///< wired with the scene
  Util::CurrentAboutAppManager* currentAboutAppManager = nullptr;  ///< wired with the scene
  AboutApp::AboutAppFacade* aboutAppFacade = nullptr;              ///< wired with the scene

  /// Switches to the clicked mode's first screen; the about pages open on page 1.
  void OnPointerClick(Util::GameEnum::TitleSceneButton titleSceneButton);
};

/// Forwards one mode button's click to the facade.
class TitleButtonEvent : public engine::Component, public IButtonEvent {
 public:
  void ListReferences(engine::ReferenceList& r) const override { r.Need("titleFacade", titleFacade); }
  TitleFacade* titleFacade = nullptr;  ///< wired with the scene
  Util::GameEnum::TitleSceneButton titleSceneButton =
      Util::GameEnum::TitleSceneButton::LESSON_MODE;  ///< wired with the scene

  void OnPointerDown() override {}
  void OnPointerUp() override {}
  void OnPointerClick() override { titleFacade->OnPointerClick(titleSceneButton); }
};

}  // namespace TitleScene
