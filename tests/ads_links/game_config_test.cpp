/*
 * Checks the ad settings object: its default values, which instance a scene uses, and what the
 * interstitial script does with it or without it. Some tests boot the whole app; the others use a
 * bare scene holding just the script and a local ad service, so that they decide when, and
 * whether, a configuration exists. A scene keeps one instance, the first to wake or to be looked
 * up, and any later one removes itself on waking.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "ads_links/game_config.h"
#include "ads_links/interstitial_ad_mob_script.h"
#include "engine/ads.h"
#include "engine/scene.h"
#include "scene/app.h"
#include "scene/wiring.h"
#include "support/driver.h"

namespace {

// True for 32 hex digits whose letters all have the asked case; digits fit both. The cast to
// unsigned char is needed because the character functions are undefined for negative values.
bool IsHex32(const std::string& id, bool upper) {
  if (id.size() != 32) return false;
  for (char c : id) {
    const auto u = static_cast<unsigned char>(c);
    if (!std::isxdigit(u)) return false;
    if (std::isalpha(u) && (std::isupper(u) != 0) != upper) return false;
  }
  return true;
}

// The first four device ids are written in capitals and the fifth in small letters, hence the i <
// 4.
TEST(GameConfigDefaults, AreTheServicesSampleIdsInTheirForms) {
  testing_support::Driver d;
  const auto config = d.Run("config");
  EXPECT_EQ(config["AppID_Android"], "ca-app-pub-3940256099942544~3347511713");
  EXPECT_EQ(config["AppID_IOS"], "ca-app-pub-3940256099942544~1458002511");
  EXPECT_EQ(config["InterstitialAdUnitID_Android"], "ca-app-pub-3940256099942544/1033173712");
  EXPECT_EQ(config["InterstitialAdUnitID_IOS"], "ca-app-pub-3940256099942544/4411468910");
  EXPECT_EQ(config["ShowAdInterval"], 120);
  ASSERT_EQ(config["TestDeviceIDs"].size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(IsHex32(config["TestDeviceIDs"][i], i < 4)) << config["TestDeviceIDs"][i];
  // The SDK is initialised with the same application id.
  EXPECT_EQ(d.Run("ads")["initialized"], config["AppID_Android"]);
}

// The extra object is added before Boot, so both configurations wake in the same pass, and the one
// the scene was built with must win. The loser removes just its component and no longer turns up
// in a search.
TEST(GameConfigInstance, TheFirstToWakeStaysASecondOneDestroysItself) {
  scene::App app;
  engine::GameObject& holder = app.scene().AddRoot("SecondConfig");
  GameConfig& second = holder.AddComponent<GameConfig>();
  second.ShowAdInterval = 5;
  app.Boot();
  GameConfig* first = app.wiring().adsLinks.gameConfig;
  EXPECT_EQ(GameConfig::Instance(app.scene()), first);
  EXPECT_FALSE(first->destroyed());
  EXPECT_TRUE(second.destroyed());
  EXPECT_EQ(holder.components().size(), 1u);  // the object stays, with the dead component
  EXPECT_EQ(app.scene().FindAllComponents<GameConfig>().size(), 1u);
}

// A scene with only what the interstitial needs.
struct BareAdsScene {
  // The scene is declared before the ads because the ad service is built on its scheduler, and it
  // therefore also outlives the service. The platform pointer is set before the script is added.
  BareAdsScene() : ads(scene.scheduler(), {}) {
    scene.platform().ads = &ads;
    script = &scene.AddRoot("Systems").AddComponent<InterstitialAdMobScript>();
  }
  engine::Scene scene;
  engine::LocalAds ads;
  InterstitialAdMobScript* script = nullptr;
};

// The request gives up before it creates an ad and leaves a single error that starts with
// "GameConfig". The log is drained before ShowAd, so only the show count is checked for that call.
TEST(GameConfigInstance, MissingConfigurationIsLoggedAndTheRequestAbandoned) {
  BareAdsScene bare;
  bare.scene.Awake();
  bare.scene.Start();
  bare.script->RequestInterstitial();
  EXPECT_TRUE(bare.ads.interstitials().empty());
  const auto lines = bare.scene.log().Drain();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, engine::Log::Level::Error);
  EXPECT_EQ(lines[0].text.rfind("GameConfig", 0), 0u) << lines[0].text;
  bare.script->ShowAd();  // nothing to read the interval from: nothing happens
  EXPECT_EQ(bare.ads.shows(), 0);
}

// The hidden object comes first, so a search that ignored visibility would pick it. The unit
// "shown" in the ad's record proves that the script reads the same instance. The lookup also
// settles the choice: when both wake later, order no longer matters.
TEST(GameConfigInstance, FoundAmongShownObjectsWhenUsedBeforeAnyWoke) {
  BareAdsScene bare;
  engine::GameObject& hidden = bare.scene.AddRoot("Hidden");
  hidden.SetActive(false);
  hidden.AddComponent<GameConfig>().InterstitialAdUnitID_Android = "hidden";
  GameConfig& shown = bare.scene.AddRoot("Shown").AddComponent<GameConfig>();
  shown.InterstitialAdUnitID_Android = "shown";
  EXPECT_EQ(GameConfig::Instance(bare.scene), &shown);
  bare.script->RequestInterstitial();
  ASSERT_EQ(bare.ads.interstitials().size(), 1u);
  EXPECT_EQ(bare.ads.interstitials()[0]->unit, "shown");
  // Waking later keeps that instance; the hidden one, a second, removes itself.
  bare.scene.Awake();
  EXPECT_EQ(GameConfig::Instance(bare.scene), &shown);
  EXPECT_EQ(bare.scene.FindAllComponents<GameConfig>().size(), 1u);
}

// If the instance were shared by the whole process, the second app's configuration would find the
// first one's and remove itself.
TEST(GameConfigInstance, EachSceneHasItsOwn) {
  scene::App a;
  scene::App b;
  a.Boot();
  b.Boot();
  EXPECT_EQ(GameConfig::Instance(a.scene()), a.wiring().adsLinks.gameConfig);
  EXPECT_EQ(GameConfig::Instance(b.scene()), b.wiring().adsLinks.gameConfig);
  EXPECT_FALSE(b.wiring().adsLinks.gameConfig->destroyed());
}

// The default load takes 30 frames, so 31 leave one to spare. A loaded but unshown ad is given up
// for the new request, and its record stays at index 0. The refused show must not move the last
// show time, because the interval is counted from it.
TEST(InterstitialScript, RequestWhileLoadedDestroysTheOldAdAndLoadsANewOne) {
  BareAdsScene bare;
  bare.scene.AddRoot("Config").AddComponent<GameConfig>();
  bare.scene.Awake();
  bare.scene.Start();
  bare.script->RequestInterstitial();
  for (int i = 0; i < 31; ++i) bare.scene.Frame(1.0 / 60.0);
  ASSERT_EQ(bare.ads.interstitials()[0]->state, engine::LocalAds::State::Loaded);
  bare.script->RequestAd();
  ASSERT_EQ(bare.ads.interstitials().size(), 2u);
  EXPECT_EQ(bare.ads.interstitials()[0]->state, engine::LocalAds::State::Destroyed);
  EXPECT_EQ(bare.ads.interstitials()[1]->state, engine::LocalAds::State::Loading);
  bare.script->ShowInterstitialAds();  // not loaded yet: nothing, and the time stays
  EXPECT_EQ(bare.ads.shows(), 0);
  EXPECT_EQ(bare.script->LastShowAdTime(), engine::MinUtcTime());
}

}  // namespace
