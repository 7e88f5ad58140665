#pragma once

#include <cstdint>
#include <memory>

#include "engine/ads.h"
#include "engine/object.h"
#include "engine/services.h"

/// The interstitial of the quiz mode and its pacing: the quiz screen counts finished
/// quizzes, requests an ad one quiz before it asks for it to be shown, and ShowAd holds
/// it back when the last one was shown less than GameConfig::ShowAdInterval ago.
class InterstitialAdMobScript : public engine::Component {
 public:
  /// Replaces the current interstitial by a new one and starts loading it.
  void RequestInterstitial();
  /// The same as RequestInterstitial.
  void RequestAd() { RequestInterstitial(); }
  /// Shows the loaded interstitial if the interval since the last show has passed.
  void ShowAd();
  /// Shows the interstitial if it has loaded, whatever the interval.
  void ShowInterstitialAds();
  /// Adds one finished quiz.
  void CountUp() { ++answerQuizCount; }
  std::int32_t GetAnswerQuizCount() const { return answerQuizCount; }

  // Handlers of the interstitial's events; each writes one ordinary log line.
  void HandleOnAdLoaded(const engine::InterstitialAd& sender, const engine::AdEventArgs& args);
  void HandleOnAdFailedToLoad(const engine::InterstitialAd& sender, const engine::AdFailedToLoadEventArgs& args);
  void HandleOnAdOpened(const engine::InterstitialAd& sender, const engine::AdEventArgs& args);
  void HandleOnAdClosed(const engine::InterstitialAd& sender, const engine::AdEventArgs& args);
  void HandleOnAdLeavingApplication(const engine::InterstitialAd& sender, const engine::AdEventArgs& args);

  /// When an interstitial was last shown (UTC); the smallest time before the first.
  engine::UtcTime LastShowAdTime() const { return lastShowAdTime; }

 private:
  std::int32_t answerQuizCount = 0;
  std::unique_ptr<engine::InterstitialAd> interstitial;
  engine::UtcTime lastShowAdTime = engine::MinUtcTime();
};
