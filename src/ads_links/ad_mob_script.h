#pragma once

#include <memory>

#include "engine/ads.h"
#include "engine/object.h"

/// The banner at the top of the screen: requested once when the scene starts and kept
/// for the whole run.
class AdMobScript : public engine::Component {
 public:
  /// The application id the SDK is initialised with (the default of AppID_Android).
  static constexpr const char* kAppId = "ca-app-pub-3940256099942544~3347511713";
  /// The banner's ad unit id for Android.
  static constexpr const char* kBannerAdUnitId = "ca-app-pub-3940256099942544/6300978111";
  /// Screens at least this many pixels wide get the IAB banner, narrower ones the
  /// smart banner.
  static constexpr int kIabBannerMinWidth = 500;

  /// The banner size for a screen of this width in pixels.
  static engine::AdSize BannerSizeFor(int screenWidth);

  void Start() override;

 private:
  std::unique_ptr<engine::BannerView> smartBannerView;
};
