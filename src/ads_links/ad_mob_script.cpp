#include "ads_links/ad_mob_script.h"

#include "ads_links/game_config.h"
#include "engine/scene.h"

engine::AdSize AdMobScript::BannerSizeFor(int screenWidth) {
  return screenWidth < kIabBannerMinWidth ? engine::AdSize::SmartBanner : engine::AdSize::IabBanner;
}

void AdMobScript::Start() {
  engine::AdsSdk* sdk = scene()->platform().ads;
  if (sdk == nullptr) {
    scene()->log().Error("AdMobScript: no advertising SDK on this platform; no banner");
    return;
  }
  sdk->Initialize(kAppId);
  const engine::AdSize size = BannerSizeFor(scene()->screen().width);
  smartBannerView = sdk->CreateBanner(kBannerAdUnitId, size, engine::AdPosition::Top);

  GameConfig* config = GameConfig::Instance(*scene());
  if (config == nullptr) return;  // logged; the banner stays empty
  engine::AdRequest request;
  for (const std::string& id : config->TestDeviceIDs) request.AddTestDevice(id);
  smartBannerView->LoadAd(request);
}
