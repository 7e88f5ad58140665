#pragma once

#include "about/about_app.h"
#include "engine/ui.h"
#include "scene/context.h"

namespace scene {

struct Wiring;
struct FrameworkParts;

/// The about pages: a title, one large picture, and the previous, back and following
/// buttons.
struct AboutParts {
  engine::GameObject* panel = nullptr;
  engine::TextLabel* titleText = nullptr;
  engine::Picture* aboutAppImage = nullptr;
  engine::GameObject* previous = nullptr;
  engine::GameObject* backTitle = nullptr;
  engine::GameObject* following = nullptr;

  AboutApp::AboutAppSpritesManager* aboutAppSpritesManager = nullptr;
  AboutApp::AboutAppContentsManager* aboutAppContentsManager = nullptr;
  Util::CurrentAboutAppManager* currentAboutAppManager = nullptr;
  AboutApp::AboutAppDisplayer* aboutAppDisplayer = nullptr;
  AboutApp::AboutAppFacade* aboutAppFacade = nullptr;
  AboutApp::AboutAppButtonEvent* previousEvent = nullptr;
  AboutApp::AboutAppButtonEvent* backTitleEvent = nullptr;
  AboutApp::AboutAppButtonEvent* followingEvent = nullptr;

  void Build(BuildContext& context, FrameworkParts& framework);
  void Wire(Wiring& wiring);
  void State(ValueList& out) const;
  void Config(ValueList& out) const;
};

}  // namespace scene
