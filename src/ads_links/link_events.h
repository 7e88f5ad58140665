#pragma once

#include <string>

#include "engine/object.h"

// The title screen's ways out of the app. Each button's click calls OnClick directly;
// nothing in the app changes and nothing waits for a result.
//
// The default addresses are store pages of placeholder apps (com.example..., id000...);
// a release build sets the published apps' addresses here.

/// Opens the share sheet with the app's name and its store address.
class ShareButtonEvent : public engine::Component {
 public:
  /// This app's page in the Android app store.
  std::string shareUrl_Android = "https://play.google.com/store/apps/details?id=com.example.tallymj";
  /// This app's page in the iOS app store.
  std::string shareUrl_IOS =
      "https://apps.apple.com/jp/app/tallymora-%E9%BA%BB%E9%9B%80%E3%81%AE%E7%82%B9%E6%95%B0%E8%A8%88%E7%AE%97/"
      "id0000000000?mt=8";

  void OnClick();
};

/// Opens the other app's store page.
class AppButtonEvent : public engine::Component {
 public:
  /// The default of appUrl_Android, which the privacy policy shares.
  static constexpr const char* kDefaultUrlAndroid =
      "https://play.google.com/store/apps/details?id=com.example.otherapp.mahjong.yaku&hl=ja";

  /// The other app's page in the Android app store.
  std::string appUrl_Android = kDefaultUrlAndroid;
  /// The other app's page in the iOS app store.
  std::string appUrl_IOS =
      "https://apps.apple.com/jp/app/example-sister-app-%E9%BA%BB%E9%9B%80%E3%81%AE%E5%BD%B9%E4%B8%80%E8%A6%A7/"
      "id0000000001?mt=8";

  void OnClick();
};

/// Opens the privacy policy.
class PrivacyPolicyEvent : public engine::Component {
 public:
  /// The address opened as the privacy policy; by default the same address as the
  /// default of AppButtonEvent::appUrl_Android.
  std::string privacyPolicyUrl = AppButtonEvent::kDefaultUrlAndroid;

  void OnClick();
};
