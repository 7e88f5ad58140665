/*
 * Checks the local ad service by itself, with a clock and scheduler moved by hand instead of a
 * scene. Ads finish loading only as frames pass, so the tests step an exact number of frames and
 * compare the ad's state, the service's records and the order of the events raised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads.h"
#include "engine/timing.h"

namespace {

using engine::LocalAds;

// The order of the members matters: the scheduler is built on the clock and the ads on the
// scheduler, so each must exist before the next.
struct Rig {
  explicit Rig(engine::LocalAdsSettings settings = {}) : ads(scheduler, std::move(settings)) {}
  // The clock moves before the scheduler runs, so work due at the new time is done in that same
  // frame.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.time += 1.0 / 60.0;
      ++clock.frame;
      scheduler.Update();
    }
  }
  // The handlers keep a pointer to the rig, so the rig has to outlive the ad; the tests declare it
  // first for that reason.
  std::unique_ptr<engine::InterstitialAd> Interstitial() {
    auto ad = ads.CreateInterstitial("unit");
    ad->OnAdLoaded.Subscribe([this](const auto&, const auto&) { events.push_back("loaded"); });
    ad->OnAdFailedToLoad.Subscribe([this](const auto&, const auto& a) { events.push_back("failed: " + a.message); });
    ad->OnAdOpening.Subscribe([this](const auto&, const auto&) { events.push_back("opening"); });
    ad->OnAdClosed.Subscribe([this](const auto&, const auto&) { events.push_back("closed"); });
    ad->OnAdLeavingApplication.Subscribe([this](const auto&, const auto&) { events.push_back("leaving"); });
    return ad;
  }
  engine::FrameClock clock;
  engine::Scheduler scheduler{clock};
  LocalAds ads;
  std::vector<std::string> events;
};

// Pins the default load time to half a second: 30 frames at 1/60, with 29 still too few. The early
// Show is not remembered, as the count of 1 at the end proves. An ad that has been shown no longer
// counts as loaded, so it cannot be shown twice.
TEST(LocalAds, AnInterstitialLoadsShowsAndCloses) {
  Rig rig;
  auto ad = rig.Interstitial();
  ad->LoadAd(engine::AdRequest().AddTestDevice("A").AddTestDevice("b"));
  EXPECT_EQ(rig.ads.interstitials()[0]->testDevices, (std::vector<std::string>{"A", "b"}));
  ad->Show();  // not loaded: nothing
  rig.Frames(29);
  EXPECT_FALSE(ad->IsLoaded());
  rig.Frames(1);
  EXPECT_TRUE(ad->IsLoaded());
  EXPECT_FALSE(rig.ads.InterstitialShown());
  ad->Show();
  EXPECT_TRUE(rig.ads.InterstitialShown());
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_TRUE(rig.ads.CloseShown());
  EXPECT_FALSE(rig.ads.CloseShown());
  EXPECT_EQ(rig.ads.shows(), 1);
  EXPECT_EQ(rig.events, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

// The load time of 0 lets a single frame bring the result. The event carries the message from the
// settings, and showing a failed ad does nothing.
TEST(LocalAds, FailingLoadsCarryTheMessage) {
  engine::LocalAdsSettings settings;
  settings.fail = true;
  settings.loadSeconds = 0.0;
  Rig rig(settings);
  auto ad = rig.Interstitial();
  ad->LoadAd({});
  rig.Frames(1);
  EXPECT_EQ(rig.ads.interstitials()[0]->state, LocalAds::State::Failed);
  EXPECT_EQ(rig.events, std::vector<std::string>{"failed: " + settings.failMessage});
  ad->Show();
  EXPECT_EQ(rig.ads.shows(), 0);
}

// Both loads are still pending when the ads go away, one destroyed and one with its object
// deleted. After 60 frames, twice the load time, neither may have called a handler. The record of
// a destroyed ad remains, and loading it again does not revive it.
TEST(LocalAds, ADestroyedOrDroppedAdRaisesNothingWhenItsLoadEnds) {
  Rig rig;
  auto destroyed = rig.Interstitial();
  destroyed->LoadAd({});
  destroyed->Destroy();
  auto dropped = rig.Interstitial();
  dropped->LoadAd({});
  dropped.reset();
  rig.Frames(60);
  EXPECT_TRUE(rig.events.empty());
  EXPECT_EQ(rig.ads.interstitials()[0]->state, LocalAds::State::Destroyed);
  destroyed->LoadAd({});
  destroyed->Show();
  rig.Frames(60);
  EXPECT_FALSE(destroyed->IsLoaded());
  EXPECT_EQ(rig.ads.shows(), 0);
}

// There is no banner record until one is created, so callers must be ready for null. The test
// devices are known as soon as the load is asked for, while loaded turns true 30 frames later.
TEST(LocalAds, BannerRecordsItsRequest) {
  Rig rig;
  EXPECT_EQ(rig.ads.banner(), nullptr);
  rig.ads.Initialize("app");
  auto banner = rig.ads.CreateBanner("banner", engine::AdSize::SmartBanner, engine::AdPosition::Top);
  banner->LoadAd(engine::AdRequest().AddTestDevice("X"));
  ASSERT_NE(rig.ads.banner(), nullptr);
  EXPECT_EQ(*rig.ads.initializedAppId(), "app");
  EXPECT_EQ(rig.ads.banner()->testDevices, std::vector<std::string>{"X"});
  EXPECT_FALSE(rig.ads.banner()->loaded);
  rig.Frames(30);
  EXPECT_TRUE(rig.ads.banner()->loaded);
}

}  // namespace
