#include <gtest/gtest.h>

#include <cairo.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <string>

#include "ads_links/interstitial_ad_mob_script.h"
#include "draw/ad_overlay.h"
#include "draw/renderer.h"
#include "engine/scene.h"
#include "host/screenshot.h"
#include "scene/assets.h"
#include "scene/wiring.h"
#include "support/driver.h"

namespace {

TEST(Screenshot, ReportsAnUnwritableFile) {
  engine::Scene scene(engine::Screen{240, 120, {0.0f, 0.0f, 240.0f, 120.0f}});
  scene::Assets assets;
  draw::Renderer renderer(assets);
  std::string error;
  EXPECT_FALSE(host::WriteScreenshot(renderer, scene, {}, "/nonexistent-dir/shot.png", error));
  EXPECT_NE(error.find("cannot write /nonexistent-dir/shot.png"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
}

// The driver's screenshot shows what the window shows: the banner in its band once it has
// loaded, and a shown interstitial's card over everything.
TEST(Screenshot, ShowsTheBannerAndAShownInterstitial) {
  testing_support::Driver d;
  d.raw().screenshot = host::CairoScreenshot(d.raw());
  const std::string file = ::testing::TempDir() + "tallymora_shot_" + std::to_string(getpid()) + ".png";
  auto pixel = [&](double x, double y) {
    d.Run("screenshot " + file);
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    EXPECT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    const unsigned char* p = cairo_image_surface_get_data(png) +
                             static_cast<int>(y) * cairo_image_surface_get_stride(png) + static_cast<int>(x) * 4;
    const int darkest = std::min({p[0], p[1], p[2]});
    cairo_surface_destroy(png);
    return darkest;
  };
  const engine::Screen& screen = d.app().scene().screen();
  ASSERT_NE(d.raw().ads().banner(), nullptr);
  const draw::AdBox band = draw::BannerBox(screen, d.raw().ads().banner()->size);
  const double bx = band.x + band.width - 20, by = band.y + band.height / 2;
  EXPECT_LT(pixel(bx, by), 90) << "no banner before it loads";
  d.Wait(1.0);
  ASSERT_TRUE(d.raw().ads().banner()->loaded);
  EXPECT_GT(pixel(bx, by), 200) << "the banner once loaded";

  InterstitialAdMobScript& script = *d.app().wiring().adsLinks.interstitialAdMobScript;
  script.RequestInterstitial();
  d.Wait(1.0);
  script.ShowInterstitialAds();
  ASSERT_TRUE(d.raw().ads().InterstitialShown());
  const draw::InterstitialLayout layout = draw::LayOutInterstitial(screen);
  EXPECT_GT(pixel(540, layout.card.y + layout.card.height - 30), 200) << "the white card";
  EXPECT_LT(pixel(bx, band.y + 20), 90) << "the banner dimmed above the card";
  d.Run("close-ad");
  EXPECT_GT(pixel(bx, by), 200) << "the banner again";
  std::remove(file.c_str());
}

}  // namespace
