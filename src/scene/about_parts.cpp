#include "scene/about_parts.h"

#include <string>

#include "art/catalog.h"
#include "scene/framework_parts.h"
#include "scene/wiring.h"
#include "text/table.h"

namespace scene {

using Util::GameEnum;

namespace {

AboutApp::AboutAppButtonEvent& AddEvent(engine::GameObject& button, AboutApp::AboutAppFacade* facade,
                                        GameEnum::AboutAppSneneButton value) {
  auto& event = button.AddComponent<AboutApp::AboutAppButtonEvent>();
  event.aboutAppFacade = facade;
  event.aboutAppSneneButton = value;
  return event;
}

}  // namespace

void AboutParts::Build(BuildContext& context, FrameworkParts& framework) {
  panel = &framework.AddPanel(context, GameEnum::Canvas::ABOUT_APP);
  engine::GameObject& area = AddSafeArea(*panel);

  titleText = &AddLabel(area, "titleText", "", Box{40, kBannerBand + 20, 1000, 110}, Edge::Top, look::kHeadingSize);
  titleText->bold = true;
  aboutAppImage = &AddPicture(
      area, "aboutAppImage", nullptr,
      Box{40, kBannerBand + 150, static_cast<float>(art::kAboutWidth), static_cast<float>(art::kAboutHeight)});

  const ButtonFeedback& fb = context.feedback;
  constexpr float kGap = reach::kTargetGap, kWidth = (kDesignWidth - 80.0f - 2 * kGap) / 3.0f, kBottom = 60.0f;
  previous = &AddButton(area, "PREVIOUS", text::Text("button.previous"), Box{40, kBottom, kWidth, look::kButtonHeight},
                        fb, Edge::Bottom);
  backTitle = &AddButton(area, "BACK_TITLE", text::Text("button.to_title"),
                         Box{40 + kWidth + kGap, kBottom, kWidth, look::kButtonHeight}, fb, Edge::Bottom);
  following = &AddButton(area, "FOLLOWING", text::Text("button.next"),
                         Box{40 + 2 * (kWidth + kGap), kBottom, kWidth, look::kButtonHeight}, fb, Edge::Bottom);

  engine::GameObject& holder = context.systems.AddChild("AboutApp");
  aboutAppSpritesManager = &holder.AddComponent<AboutApp::AboutAppSpritesManager>();
  aboutAppSpritesManager->sprites = context.assets.List("about");
  aboutAppContentsManager = &holder.AddComponent<AboutApp::AboutAppContentsManager>();
  aboutAppContentsManager->aboutAppSpritesManager = aboutAppSpritesManager;
  currentAboutAppManager = &holder.AddComponent<Util::CurrentAboutAppManager>();

  aboutAppDisplayer = &holder.AddComponent<AboutApp::AboutAppDisplayer>();
  aboutAppDisplayer->aboutAppContentsManager = aboutAppContentsManager;
  aboutAppDisplayer->currentAboutAppManager = currentAboutAppManager;
  aboutAppDisplayer->titleText = titleText;
  aboutAppDisplayer->aboutAppImage = aboutAppImage;
  aboutAppDisplayer->followingAboutAppText = &Caption(*following);
  aboutAppDisplayer->followingAboutAppTrigger = &Trigger(*following);

  aboutAppFacade = &holder.AddComponent<AboutApp::AboutAppFacade>();
  aboutAppFacade->aboutAppDisplayer = aboutAppDisplayer;
  aboutAppFacade->currentAboutAppManager = currentAboutAppManager;
  aboutAppFacade->aboutAppContentsManager = aboutAppContentsManager;

  previousEvent = &AddEvent(*previous, aboutAppFacade, GameEnum::AboutAppSneneButton::PREVIOUS);
  backTitleEvent = &AddEvent(*backTitle, aboutAppFacade, GameEnum::AboutAppSneneButton::BACK_TITLE);
  followingEvent = &AddEvent(*following, aboutAppFacade, GameEnum::AboutAppSneneButton::FOLLOWING);
}

void AboutParts::Wire(Wiring& wiring) { aboutAppFacade->canvasSwitcher = wiring.framework.canvasSwitcher; }

void AboutParts::State(ValueList& out) const {
  out.emplace_back("aboutPage", std::string(Util::ToName(currentAboutAppManager->GetCurrentAboutAppEnum())));
}

void AboutParts::Config(ValueList&) const {}

}  // namespace scene
