#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ads_links/interstitial_ad_mob_script.h"
#include "draw/ad_overlay.h"
#include "draw/renderer.h"
#include "engine/ads.h"
#include "scene/app.h"
#include "scene/wiring.h"
#include "support/frame.h"

namespace {

// 1080 × 2340 with a 100 px notch band at the top and a 60 px gesture bar at the bottom.
const engine::Screen kNotched{1080, 2340, {0.0f, 60.0f, 1080.0f, 2180.0f}};
// The safe area covers the whole screen here, so boxes start at y = 0.
const engine::Screen kPlain{1080, 1920, {0.0f, 0.0f, 1080.0f, 1920.0f}};

TEST(AdOverlay, BannerSitsInTheFreeBandAtTheTopOfTheSafeArea) {
  struct Case {
    const char* name;
    engine::Screen screen;
    engine::AdSize size;
    draw::AdBox want;
  };
  // The safe area counts y up from the bottom, the boxes count down from the top: on the notched
  // screen 2340 - (60 + 2180) puts the banner at y = 100. The IAB banner is centred, (1080 - 936)
  // / 2 = 72. At 480x800 its 936 × 120 shrink to 390 × 50, which leaves x = 45.
  const std::vector<Case> cases = {
      {"smart 1080x1920", kPlain, engine::AdSize::SmartBanner, {0, 0, 1080, 100}},
      {"IAB 1080x1920", kPlain, engine::AdSize::IabBanner, {72, 0, 936, 120}},
      {"smart 1080x2340 notch", kNotched, engine::AdSize::SmartBanner, {0, 100, 1080, 100}},
      {"IAB 1080x2340 notch", kNotched, engine::AdSize::IabBanner, {72, 100, 936, 120}},
      // A small screen: the design is scaled by its height (800 / 1920).
      {"smart 480x800", {480, 800, {0.0f, 0.0f, 480.0f, 800.0f}}, engine::AdSize::SmartBanner, {0, 0, 480, 125.0 / 3}},
      {"IAB 480x800", {480, 800, {0.0f, 0.0f, 480.0f, 800.0f}}, engine::AdSize::IabBanner, {45, 0, 390, 50}},
      // Wider than the design: the smart banner spans the whole safe area.
      {"smart 1440x1920", {1440, 1920, {0.0f, 0.0f, 1440.0f, 1920.0f}}, engine::AdSize::SmartBanner, {0, 0, 1440, 100}},
      {"IAB 1440x1920", {1440, 1920, {0.0f, 0.0f, 1440.0f, 1920.0f}}, engine::AdSize::IabBanner, {252, 0, 936, 120}},
  };
  for (const Case& c : cases) {
    const draw::AdBox box = draw::BannerBox(c.screen, c.size);
    EXPECT_NEAR(box.x, c.want.x, 1e-6) << c.name;
    EXPECT_NEAR(box.y, c.want.y, 1e-6) << c.name;
    EXPECT_NEAR(box.width, c.want.width, 1e-6) << c.name;
    EXPECT_NEAR(box.height, c.want.height, 1e-6) << c.name;
    // The height limit scales with the screen like the banner does; at 480x800 it is about 70.8 px
    // for a banner of 50. The tiny slack absorbs rounding.
    EXPECT_LE(box.height, 170.0 * draw::DesignUnit(c.screen) + 1e-9) << c.name;
  }
}

// An interstitial from the local SDK, loaded and ready to show.
struct ShownAd {
  // Members are built in the order they are declared, so scene has to stay ahead of ads, which
  // takes its scheduler, and ads ahead of the ad it creates. Destruction runs the other way round.
  ShownAd() : scene(kNotched), ads(scene.scheduler(), engine::LocalAdsSettings{}) {
    ad = ads.CreateInterstitial("ca-app-pub-0000000000000000/1111111111");
    // The handler keeps a pointer to this object, so a ShownAd must stay where it was built and
    // not be copied or moved.
    ad->OnAdClosed.Subscribe([this](const engine::InterstitialAd&, const engine::AdEventArgs&) { ++closed; });
    ad->LoadAd(engine::AdRequest{});
    // 31 frames are about 0.517 s, just over half a second, for the load to finish. The ad is not
    // shown yet; that is left to the test.
    for (int i = 0; i < 31; ++i) scene.Frame(1.0 / 60.0);
  }
  engine::Scene scene;
  engine::LocalAds ads;
  std::unique_ptr<engine::InterstitialAd> ad;
  int closed = 0;
};

TEST(AdOverlay, CloseButtonSitsInTheCardsTopRightCorner) {
  const draw::InterstitialLayout layout = draw::LayOutInterstitial(kNotched);
  const draw::AdBox& card = layout.card;
  const draw::AdBox& close = layout.close;
  EXPECT_GE(card.y, 100.0);  // below the notch band
  EXPECT_LE(card.y + card.height, 2340.0 - 60.0);
  EXPECT_GE(close.x, card.x + card.width / 2);
  EXPECT_LT(close.y, card.y + card.height / 4);
  EXPECT_LE(close.x + close.width, card.x + card.width);
  EXPECT_GE(close.height, 120.0);
  // The box includes its left and top edges and excludes the right and bottom ones, so boxes that
  // touch never share a point.
  EXPECT_TRUE(close.Contains(close.x, close.y));
  EXPECT_TRUE(close.Contains(close.x + close.width - 0.5, close.y + close.height - 0.5));
  EXPECT_FALSE(close.Contains(close.x + close.width, close.y + 1));
  EXPECT_FALSE(close.Contains(close.x - 0.5, close.y + 1));
  EXPECT_FALSE(close.Contains(close.x + 1, close.y + close.height));
}

TEST(AdOverlay, TakesThePointerOnlyWhileShownAndClosesOnAClickOfTheCloseButton) {
  ShownAd s;
  // Pointer gets true for a press and false for a release, and returns whether the overlay took
  // the event.
  draw::InterstitialOverlay overlay(s.ads, kNotched);
  const draw::AdBox close = draw::LayOutInterstitial(kNotched).close;
  const double cx = close.x + close.width / 2, cy = close.y + close.height / 2;

  // Nothing shown: the events go on to the scene.
  EXPECT_FALSE(overlay.Pointer(true, cx, cy));
  EXPECT_FALSE(overlay.Pointer(false, cx, cy));

  s.ad->Show();
  ASSERT_TRUE(s.ads.InterstitialShown());
  // Pressed elsewhere and released on the close button, or the other way round: taken,
  // but not a click of the button.
  EXPECT_TRUE(overlay.Pointer(true, 540, 1200));
  EXPECT_TRUE(overlay.Pointer(false, cx, cy));
  EXPECT_TRUE(overlay.Pointer(true, cx, cy));
  // Five pixels below the button is already outside it, so this release does not complete the
  // click.
  EXPECT_TRUE(overlay.Pointer(false, cx, close.y + close.height + 5));
  EXPECT_TRUE(s.ads.InterstitialShown());
  EXPECT_EQ(s.closed, 0);

  // A click needs both press and release on the button. The two broken attempts above must leave
  // nothing behind that spoils this one.
  EXPECT_TRUE(overlay.Pointer(true, cx, cy));
  EXPECT_TRUE(overlay.Pointer(false, cx, cy));
  EXPECT_FALSE(s.ads.InterstitialShown());
  EXPECT_EQ(s.closed, 1);
  // The closed ad stays in the list with its state, so it can still be looked up here.
  EXPECT_EQ(s.ads.interstitials().front()->state, engine::LocalAds::State::Closed);

  // Closed: the scene gets the pointer again.
  EXPECT_FALSE(overlay.Pointer(true, cx, cy));
  EXPECT_FALSE(overlay.Pointer(false, cx, cy));
  EXPECT_EQ(s.closed, 1);
}

// The window's frame: the scene, then the banner, then a shown interstitial.
using test_support::Pixel;
// Overlays are painted in list order, each over the one before, so the interstitial has to follow
// the banner to cover it.
test_support::Frame Frame(draw::Renderer& renderer, engine::Scene& scene, const std::vector<draw::Overlay*>& overlays) {
  return test_support::Frame(scene.screen().width, scene.screen().height, [&](draw::Painter& p) {
    renderer.Draw(p, scene);
    for (draw::Overlay* o : overlays) o->Draw(p, scene.screen(), 0.0);
  });
}

// Light needs every channel above 200 and Dark every channel below 90. Mid greys and strong
// colours are neither, so a failed Light does not imply Dark.
bool Light(Pixel p) { return std::min({p.r, p.g, p.b}) > 200; }
bool Dark(Pixel p) { return std::max({p.r, p.g, p.b}) < 90; }

// The app as the window runs it: the banner appears once loaded, and a shown
// interstitial covers the screen until its close button is clicked, which reaches the
// app's closed handler.
TEST(AdOverlay, TheAppsBannerAndInterstitialInTheFrame) {
  scene::App app(kNotched);
  engine::Scene& scene = app.scene();
  engine::LocalAds ads(scene.scheduler(), engine::LocalAdsSettings{});
  engine::Platform platform;
  platform.ads = &ads;
  app.SetPlatform(platform);
  app.Boot();
  draw::Renderer renderer(app.assets());
  draw::BannerOverlay banner(ads, app.houseAds(), scene.screen());
  draw::InterstitialOverlay interstitial(ads, kNotched);
  const std::vector<draw::Overlay*> overlays = {&banner, &interstitial};

  ASSERT_NE(ads.banner(), nullptr);
  const draw::AdBox band = draw::BannerBox(kNotched, ads.banner()->size);
  const double bx = band.x + band.width - 20, by = band.y + band.height / 2;  // right of the label
  EXPECT_TRUE(Dark(Frame(renderer, scene, overlays).At(bx, by))) << "no banner before it loads";
  for (int i = 0; i < 31; ++i) scene.Frame(1.0 / 60.0);
  ASSERT_TRUE(ads.banner()->loaded);
  const test_support::Frame withBanner = Frame(renderer, scene, overlays);
  withBanner.Keep("ad_overlay_banner");
  EXPECT_TRUE(Light(withBanner.At(bx, by)));
  EXPECT_TRUE(Dark(withBanner.At(bx, band.y + band.height + 4))) << "the banner stays in its band";

  InterstitialAdMobScript& script = *app.wiring().adsLinks.interstitialAdMobScript;
  script.RequestInterstitial();
  for (int i = 0; i < 31; ++i) scene.Frame(1.0 / 60.0);
  script.ShowInterstitialAds();
  ASSERT_TRUE(ads.InterstitialShown());
  const draw::InterstitialLayout layout = draw::LayOutInterstitial(kNotched);
  const test_support::Frame shown = Frame(renderer, scene, overlays);
  shown.Keep("ad_overlay_interstitial");
  EXPECT_TRUE(Light(shown.At(540, layout.card.y + layout.card.height - 30))) << "the white card";
  EXPECT_TRUE(Dark(shown.At(bx, band.y + 20))) << "the banner is dimmed above the card";
  EXPECT_TRUE(Dark(shown.At(layout.close.x + 8, layout.close.y + layout.close.height / 2))) << "the close button";

  scene.log().Drain();
  const double cx = layout.close.x + layout.close.width / 2, cy = layout.close.y + layout.close.height / 2;
  EXPECT_TRUE(interstitial.Pointer(true, cx, cy));
  EXPECT_TRUE(interstitial.Pointer(false, cx, cy));
  EXPECT_FALSE(ads.InterstitialShown());
  const auto lines = scene.log().Drain();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "HandleAdClosed event received");
  EXPECT_TRUE(Light(Frame(renderer, scene, overlays).At(bx, by))) << "the banner again";
}

// Every tip stays on one line in the band of every banner, at the smallest text size or
// larger, from a 320-pixel phone to a wide window.
TEST(AdOverlay, EveryTipFitsItsBannerOnOneLine) {
  const std::vector<std::pair<engine::Screen, engine::AdSize>> banners = {
      {{320, 568, {0.0f, 0.0f, 320.0f, 568.0f}}, engine::AdSize::SmartBanner},
      {{360, 740, {0.0f, 0.0f, 360.0f, 740.0f}}, engine::AdSize::SmartBanner},
      {{390, 844, {0.0f, 0.0f, 390.0f, 844.0f}}, engine::AdSize::SmartBanner},
      {kPlain, engine::AdSize::IabBanner},
      {kNotched, engine::AdSize::IabBanner},
      {{1440, 1920, {0.0f, 0.0f, 1440.0f, 1920.0f}}, engine::AdSize::IabBanner},
  };
  test_support::Frame frame(8, 8);
  for (const auto& [screen, size] : banners) {
    for (const scene::Tip& tip : scene::Tips()) {
      SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + " " + std::string(tip.text));
      const draw::BannerTipLayout layout = draw::LayOutBannerTip(frame.painter(), screen, size, tip.text);
      EXPECT_GE(layout.size, 36.0);
      EXPECT_LE(layout.text.width, layout.room + 0.5);
      EXPECT_EQ(layout.text.lines.size(), 1u);
    }
  }
}

// A press and release on the banner open the tip's lesson page, as a tap on the scene's
// own buttons would; a press that leaves the banner, or one below it, opens nothing.
TEST(AdOverlay, ATapOnTheBannerOpensItsTipsLessonPage) {
  scene::App app(kNotched);
  engine::Scene& scene = app.scene();
  engine::LocalAds ads(scene.scheduler(), engine::LocalAdsSettings{});
  engine::Platform platform;
  platform.ads = &ads;
  app.SetPlatform(platform);
  app.Boot();
  draw::BannerOverlay banner(ads, app.houseAds(), kNotched);
  auto wait = [&](double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) scene.Frame(1.0 / 60.0);
  };
  const draw::AdBox box = draw::BannerBox(kNotched, engine::AdSize::IabBanner);
  const double cx = box.x + box.width / 2, cy = box.y + box.height / 2;
  EXPECT_FALSE(banner.Pointer(true, cx, cy)) << "no banner before it loads";
  wait(1.0);
  ASSERT_TRUE(ads.banner()->loaded);
  const auto& active = *app.wiring().framework.activeCanvasManager;

  EXPECT_FALSE(banner.Pointer(true, cx, box.y + box.height + 10)) << "below the band the scene takes it";
  EXPECT_FALSE(banner.Pointer(false, cx, box.y + box.height + 10));
  EXPECT_TRUE(banner.Pointer(true, cx, cy));
  EXPECT_NE(banner.Signature(0.0).find("pressed"), std::string::npos) << "the pressed look";
  EXPECT_TRUE(banner.Pointer(false, cx, box.y + box.height + 10)) << "released away: taken, nothing opened";
  wait(1.0);
  EXPECT_EQ(active.GetActiveCanvas()->name(), "TITLE");

  const scene::Tip tip = app.houseAds().BannerTip();
  EXPECT_TRUE(banner.Pointer(true, cx, cy));
  EXPECT_TRUE(banner.Pointer(false, cx, cy));
  wait(1.0);
  EXPECT_EQ(active.GetActiveCanvas()->name(), "LESSON_CONTENT");
  EXPECT_EQ(app.wiring().lessons.currentLessonManager->GetCurrentLessonContentEnum(), tip.page);
  EXPECT_NE(app.houseAds().BannerTip().text, std::string_view()) << "the banner goes on with a tip";
}

}  // namespace
