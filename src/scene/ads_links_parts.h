#pragma once

#include "ads_links/ad_mob_script.h"
#include "ads_links/game_config.h"
#include "ads_links/interstitial_ad_mob_script.h"
#include "ads_links/link_events.h"
#include "scene/context.h"

namespace scene {

struct Wiring;
struct FrameworkParts;

/// The configuration, the ads and the outside links.
struct AdsLinksParts {
  GameConfig* gameConfig = nullptr;
  AdMobScript* adMobScript = nullptr;
  InterstitialAdMobScript* interstitialAdMobScript = nullptr;
  ShareButtonEvent* shareButtonEvent = nullptr;
  AppButtonEvent* appButtonEvent = nullptr;
  PrivacyPolicyEvent* privacyPolicyEvent = nullptr;

  void Build(BuildContext& context, FrameworkParts& framework);
  /// Puts the link events on the title's three outside buttons.
  void Wire(Wiring& wiring);
  void State(ValueList& out) const;
  void Config(ValueList& out) const;
};

}  // namespace scene
