#include "ads_links/interstitial_ad_mob_script.h"

#include <chrono>
#include <string>

#include "ads_links/game_config.h"
#include "engine/scene.h"

void InterstitialAdMobScript::RequestInterstitial() {
  GameConfig* config = GameConfig::Instance(*scene());
  if (config == nullptr) return;  // logged; no ad is requested
  engine::AdsSdk* sdk = scene()->platform().ads;
  if (sdk == nullptr) {
    scene()->log().Error("InterstitialAdMobScript: no advertising SDK on this platform; no interstitial");
    return;
  }
  const std::string adUnitId = config->InterstitialAdUnitID_Android;

  if (interstitial != nullptr) interstitial->Destroy();
  interstitial = sdk->CreateInterstitial(adUnitId);

  interstitial->OnAdLoaded.Subscribe([this](const auto& s, const auto& a) { HandleOnAdLoaded(s, a); });
  interstitial->OnAdFailedToLoad.Subscribe([this](const auto& s, const auto& a) { HandleOnAdFailedToLoad(s, a); });
  interstitial->OnAdOpening.Subscribe([this](const auto& s, const auto& a) { HandleOnAdOpened(s, a); });
  interstitial->OnAdClosed.Subscribe([this](const auto& s, const auto& a) { HandleOnAdClosed(s, a); });
  interstitial->OnAdLeavingApplication.Subscribe(
      [this](const auto& s, const auto& a) { HandleOnAdLeavingApplication(s, a); });

  engine::AdRequest request;
  for (const std::string& id : config->TestDeviceIDs) request.AddTestDevice(id);
  interstitial->LoadAd(request);
}

void InterstitialAdMobScript::ShowAd() {
  GameConfig* config = GameConfig::Instance(*scene());
  if (config == nullptr) return;  // logged
  const engine::UtcTime now = scene()->platform().clocks->UtcNow();
  if (lastShowAdTime + std::chrono::seconds{config->ShowAdInterval} <= now) ShowInterstitialAds();
}

void InterstitialAdMobScript::ShowInterstitialAds() {
  if (interstitial == nullptr || !interstitial->IsLoaded()) return;
  lastShowAdTime = scene()->platform().clocks->UtcNow();
  interstitial->Show();
}

void InterstitialAdMobScript::HandleOnAdLoaded(const engine::InterstitialAd&, const engine::AdEventArgs&) {
  scene()->log().Info("HandleAdLoaded event received");
}

void InterstitialAdMobScript::HandleOnAdFailedToLoad(const engine::InterstitialAd&,
                                                     const engine::AdFailedToLoadEventArgs& args) {
  scene()->log().Info("HandleFailedToReceiveAd event received with message: " + args.message);
}

void InterstitialAdMobScript::HandleOnAdOpened(const engine::InterstitialAd&, const engine::AdEventArgs&) {
  scene()->log().Info("HandleAdOpened event received");
}

void InterstitialAdMobScript::HandleOnAdClosed(const engine::InterstitialAd&, const engine::AdEventArgs&) {
  scene()->log().Info("HandleAdClosed event received");
}

void InterstitialAdMobScript::HandleOnAdLeavingApplication(const engine::InterstitialAd&, const engine::AdEventArgs&) {
  scene()->log().Info("HandleAdLeavingApplication event received");
}
