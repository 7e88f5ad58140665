#include "scene/ads_links_parts.h"

#include <string>

#include "scene/framework_parts.h"
#include "scene/wiring.h"

namespace scene {

void AdsLinksParts::Build(BuildContext& context, FrameworkParts&) {
  // On the shown systems object, where GameConfig::Instance finds the configuration.
  engine::GameObject& systems = context.systems;
  gameConfig = &systems.AddComponent<GameConfig>();
  adMobScript = &systems.AddComponent<AdMobScript>();
  interstitialAdMobScript = &systems.AddComponent<InterstitialAdMobScript>();
}

void AdsLinksParts::Wire(Wiring& wiring) {
  // The link buttons call their events directly, not through the title's facade.
  shareButtonEvent = &wiring.title.share->AddComponent<ShareButtonEvent>();
  appButtonEvent = &wiring.title.otherApp->AddComponent<AppButtonEvent>();
  privacyPolicyEvent = &wiring.title.privacyPolicy->AddComponent<PrivacyPolicyEvent>();
  ShareButtonEvent* share = shareButtonEvent;
  AppButtonEvent* app = appButtonEvent;
  PrivacyPolicyEvent* privacy = privacyPolicyEvent;
  Trigger(*wiring.title.share).AddClickListener([share] { share->OnClick(); });
  Trigger(*wiring.title.otherApp).AddClickListener([app] { app->OnClick(); });
  Trigger(*wiring.title.privacyPolicy).AddClickListener([privacy] { privacy->OnClick(); });
}

void AdsLinksParts::State(ValueList& out) const {
  out.emplace_back("answerQuizCount", static_cast<int>(interstitialAdMobScript->GetAnswerQuizCount()));
}

void AdsLinksParts::Config(ValueList& out) const {
  out.emplace_back("AppID_Android", gameConfig->AppID_Android);
  out.emplace_back("AppID_IOS", gameConfig->AppID_IOS);
  out.emplace_back("InterstitialAdUnitID_Android", gameConfig->InterstitialAdUnitID_Android);
  out.emplace_back("InterstitialAdUnitID_IOS", gameConfig->InterstitialAdUnitID_IOS);
  out.emplace_back("TestDeviceIDs", gameConfig->TestDeviceIDs);
  out.emplace_back("ShowAdInterval", static_cast<int>(gameConfig->ShowAdInterval));
  out.emplace_back("shareUrl_Android", shareButtonEvent->shareUrl_Android);
  out.emplace_back("shareUrl_IOS", shareButtonEvent->shareUrl_IOS);
  out.emplace_back("appUrl_Android", appButtonEvent->appUrl_Android);
  out.emplace_back("appUrl_IOS", appButtonEvent->appUrl_IOS);
  out.emplace_back("privacyPolicyUrl", privacyPolicyEvent->privacyPolicyUrl);
}

}  // namespace scene
