#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ads_links/scene_singleton.h"

/// The advertising settings, one instance per scene. The app runs on Android and reads
/// the Android values; the iOS values and AppID_Android are kept for a build that needs
/// them.
///
/// The defaults are the advertising service's published sample ids, which serve test
/// ads only; a release build sets the app's own ids here.
class GameConfig : public SceneSingleton<GameConfig> {
 public:
  static constexpr const char* kComponentName = "GameConfig";

  /// The AdMob application id for Android: publisher and app number joined by '~'.
  std::string AppID_Android = "ca-app-pub-3940256099942544~3347511713";
  /// The AdMob application id for iOS.
  std::string AppID_IOS = "ca-app-pub-3940256099942544~1458002511";
  /// The interstitial's ad unit id for Android: publisher and unit number joined by '/'.
  std::string InterstitialAdUnitID_Android = "ca-app-pub-3940256099942544/1033173712";
  /// The interstitial's ad unit id for iOS.
  std::string InterstitialAdUnitID_IOS = "ca-app-pub-3940256099942544/4411468910";
  /// Devices that receive test ads only, each 32 hexadecimal digits; added to every
  /// ad request in this order.
  std::vector<std::string> TestDeviceIDs = {
      "0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A01", "0B0B0B0B0B0B0B0B0B0B0B0B0B0B0B02", "0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C03",
      "0D0D0D0D0D0D0D0D0D0D0D0D0D0D0D04", "0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e05",
  };
  /// The shortest time between two shown interstitials, in seconds.
  std::int32_t ShowAdInterval = 120;
};
