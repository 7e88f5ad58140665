#include "scene/title_parts.h"

#include <string>

#include "scene/framework_parts.h"
#include "scene/wiring.h"
#include "text/table.h"

namespace scene {

using Util::GameEnum;

void TitleParts::Build(BuildContext& context, FrameworkParts& framework) {
  panel = &framework.AddPanel(context, GameEnum::Canvas::TITLE);
  engine::GameObject& area = AddSafeArea(*panel);

  // The name stands under the top row (scene/stats_parts), with the badge at its right.
  auto& logo = AddLabel(area, "AppName", "Tallymora", Box{190, 320, 700, 170}, Edge::Top, 120.0f);
  logo.bold = true;
  AddLabel(area, "Subtitle", text::Text("title.subtitle"), Box{40, 490, 1000, 80}, Edge::Top, 52.0f).color =
      look::kDimText;
  newText = &AddLabel(area, "NewText", "", Box{900, 350, 140, 64}, Edge::Top, 36.0f);
  newText->bold = true;
  newText->color = look::kBadge;
  newTextSetter = &newText->gameObject()->AddComponent<NewTextSetter>(newText);

  const ButtonFeedback& fb = context.feedback;
  lessonMode = &AddButton(area, "LESSON_MODE", text::Text("title.lesson"), Box{140, 660, 800, look::kButtonHeight}, fb);
  quizMode = &AddButton(area, "QUIZ_MODE", text::Text("title.quiz"), Box{140, 850, 800, look::kButtonHeight}, fb);
  scoreViewMode =
      &AddButton(area, "SCORE_VIEW_MODE", text::Text("title.score_view"), Box{140, 1040, 800, look::kButtonHeight}, fb);
  aboutAppMode =
      &AddButton(area, "ABOUT_APP_MODE", text::Text("title.about"), Box{140, 1230, 800, look::kButtonHeight}, fb);
  // The drill's entry below the four: 10 px less tall, so that it keeps the tap gap to the
  // link row on the shortest safe area too.
  drillMode =
      &AddButton(area, "DRILL_MODE", text::Text("title.drill"), Box{140, 1410, 800, look::kButtonHeight - 10}, fb);

  // The three outside links share a row at the bottom, apart by the tap gap.
  constexpr float kLinkY = 80.0f, kLinkSmall = 270.0f;
  constexpr float kLinkWide = kDesignWidth - 2 * 40.0f - 2 * kLinkSmall - 2 * reach::kTargetGap;
  constexpr float kOtherX = 40.0f + kLinkSmall + reach::kTargetGap;
  constexpr float kPrivacyX = kOtherX + kLinkSmall + reach::kTargetGap;
  share = &AddButton(area, "SHARE", text::Text("title.share"), Box{40, kLinkY, kLinkSmall, reach::kTarget}, fb,
                     Edge::Bottom);
  otherApp = &AddButton(area, "OTHER_APP", text::Text("title.other_app"),
                        Box{kOtherX, kLinkY, kLinkSmall, reach::kTarget}, fb, Edge::Bottom);
  privacyPolicy = &AddButton(area, "PRIVACY_POLICY", text::Text("title.privacy_policy"),
                             Box{kPrivacyX, kLinkY, kLinkWide, reach::kTarget}, fb, Edge::Bottom);
  for (engine::GameObject* link : {share, otherApp, privacyPolicy}) Caption(*link).fontSize = 38.0f;

  titleFacade = &context.systems.AddChild("TitleScene").AddComponent<TitleScene::TitleFacade>();
  auto addEvent = [this](engine::GameObject& button, GameEnum::TitleSceneButton value) {
    auto& event = button.AddComponent<TitleScene::TitleButtonEvent>();
    event.titleFacade = titleFacade;
    event.titleSceneButton = value;
    return &event;
  };
  lessonModeEvent = addEvent(*lessonMode, GameEnum::TitleSceneButton::LESSON_MODE);
  quizModeEvent = addEvent(*quizMode, GameEnum::TitleSceneButton::QUIZ_MODE);
  scoreViewModeEvent = addEvent(*scoreViewMode, GameEnum::TitleSceneButton::SCORE_VIEW_MODE);
  aboutAppModeEvent = addEvent(*aboutAppMode, GameEnum::TitleSceneButton::ABOUT_APP_MODE);
  drillModeEvent = addEvent(*drillMode, GameEnum::TitleSceneButton::DRILL_MODE);
}

void TitleParts::Wire(Wiring& wiring) {
  titleFacade->canvasSwitcher = wiring.framework.canvasSwitcher;
  titleFacade->currentAboutAppManager = wiring.about.currentAboutAppManager;
  titleFacade->aboutAppFacade = wiring.about.aboutAppFacade;
}

}  // namespace scene
