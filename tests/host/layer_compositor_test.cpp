#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "draw/ad_overlay.h"
#include "draw/layers.h"
#include "draw/notice.h"
#include "draw/renderer.h"
#include "engine/ads.h"
#include "host/cairo_painter.h"
#include "host/layer_compositor.h"
#include "scene/app.h"

namespace {

// The first pixel, in reading order, where two surfaces of one size differ; -1 when none.
long FirstDifference(cairo_surface_t* a, cairo_surface_t* b) {
  cairo_surface_flush(a);
  cairo_surface_flush(b);
  const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
  for (int y = 0; y < h; ++y) {
    const auto* ra = cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a);
    const auto* rb = cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b);
    for (int x = 0; x < w; ++x) {
      if (std::memcmp(ra + 4 * x, rb + 4 * x, 4) != 0) return static_cast<long>(y) * w + x;
    }
  }
  return -1;
}

// The window's frame, kept from one frame to the next and composited only where it can
// have changed, is at every frame the frame composited whole from the same layers (which
// the layers' own tests compare with the scene drawn directly), pixel for pixel: through
// the banner's arrival, a press, the notice, fades out and in between screens, the
// letterbox of another window shape and back, and a window surface made anew.
TEST(LayerCompositor, TheKeptFrameIsTheFrameCompositedWhole) {
  scene::App app;
  engine::Scene& scene = app.scene();
  engine::LocalAds ads(scene.scheduler(), engine::LocalAdsSettings{});
  engine::Platform platform;
  platform.ads = &ads;
  app.SetPlatform(platform);
  app.Boot();
  draw::Renderer renderer(app.assets());
  draw::FrameLayers layers(renderer);
  draw::BannerOverlay banner(ads, app.houseAds(), scene.screen());
  draw::InterstitialOverlay interstitial(ads, scene.screen());
  draw::Notice notice;
  const std::vector<draw::Overlay*> overlays = {&banner, &notice, &interstitial};
  std::unique_ptr<host::CairoImage> scratch = host::CairoImage::Create(1, 1);
  std::unique_ptr<host::CairoPainter> host = host::CairoPainter::For(*scratch);

  draw::FrameTarget target{540, 960, 0.0, 0.0, 0.5};
  std::unique_ptr<host::CairoImage> kept = host::CairoImage::Create(target.width, target.height);
  host::LayerCompositor compositor;
  int partial = 0;  // frames that composited less than the whole
  auto check = [&](const std::string& when) {
    layers.Update(*host, scene, target, overlays, 0.0);
    compositor.Composite(kept->surface(), layers);
    std::unique_ptr<host::CairoImage> whole = host::CairoImage::Create(target.width, target.height);
    {
      std::unique_ptr<host::CairoPainter> p = host::CairoPainter::For(*whole);
      layers.Composite(*p);
    }
    ASSERT_EQ(FirstDifference(kept->surface(), whole->surface()), -1) << when;
    long written = 0;
    for (const auto& r : compositor.written()) written += static_cast<long>(r.width) * r.height;
    if (written < static_cast<long>(target.width) * target.height) ++partial;
  };
  auto frames = [&](int n, const std::string& when) {
    for (int i = 0; i < n; ++i) {
      scene.Frame(1.0 / 60.0);
      check(when + " frame " + std::to_string(i));
    }
  };
  auto click = [&](const char* path) {
    auto* trigger = scene.FindPath(path)->GetComponent<engine::PointerTrigger>();
    ASSERT_NE(trigger, nullptr) << path;
    ASSERT_TRUE(trigger->PointerDown()) << path;
    check(std::string("pressed ") + path);
    trigger->PointerUp(true);
  };

  check("title at rest");
  frames(40, "banner loading");
  click("TITLE/SCORE_VIEW_MODE");
  notice.Show("クリップボードにコピーしました", 0.0);
  check("notice");
  frames(90, "to the score table");
  click("SCORE_VIEW/BACK_TITLE");
  frames(90, "back to the title");

  // Another window shape: bars beside the screen; then the first shape again.
  target = draw::FrameTarget{700, 960, 80.0, 0.0, 0.5};
  kept = host::CairoImage::Create(target.width, target.height);
  compositor.Forget();
  check("letterboxed");
  target = draw::FrameTarget{540, 960, 0.0, 0.0, 0.5};
  kept = host::CairoImage::Create(target.width, target.height);
  compositor.Forget();
  check("the first shape again");
  click("TITLE/LESSON_MODE");
  frames(90, "to the chapters");

  EXPECT_GT(partial, 60) << "the fades composite only where the fading panels draw";
}

// A frame where nothing changed writes nothing; a fade writes where the panel draws and
// leaves the rest of the screen as it was.
TEST(LayerCompositor, AFadeWritesOnlyWhereThePanelDraws) {
  scene::App app;
  app.Boot();
  engine::Scene& scene = app.scene();
  draw::Renderer renderer(app.assets());
  draw::FrameLayers layers(renderer);
  std::unique_ptr<host::CairoImage> out = host::CairoImage::Create(540, 960);
  std::unique_ptr<host::CairoPainter> host = host::CairoPainter::For(*out);
  const draw::FrameTarget target{540, 960, 0.0, 0.0, 0.5};
  host::LayerCompositor compositor;
  auto area = [&] {
    long n = 0;
    for (const auto& r : compositor.written()) n += static_cast<long>(r.width) * r.height;
    return n;
  };
  layers.Update(*host, scene, target, {}, 0.0);
  compositor.Composite(out->surface(), layers);
  EXPECT_EQ(area(), 540L * 960L) << "the first frame is composited whole";
  compositor.Composite(out->surface(), layers);
  EXPECT_EQ(area(), 0) << "nothing changed";

  scene.FindPanel("TITLE")->GetComponent<engine::ScreenPanel>()->opacity = 0.5f;
  layers.Update(*host, scene, target, {}, 0.0);
  // A pixel the panel does not draw on, marked: a fade must leave it alone.
  cairo_surface_flush(out->surface());
  auto* corner = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(out->surface()));
  const std::uint32_t was = corner[0];
  corner[0] = 0xFF123456u;
  cairo_surface_mark_dirty(out->surface());
  compositor.Composite(out->surface(), layers);
  EXPECT_GT(area(), 0);
  EXPECT_LT(area(), 540L * 960L);
  cairo_surface_flush(out->surface());
  EXPECT_EQ(corner[0], 0xFF123456u);

  compositor.Forget();
  compositor.Composite(out->surface(), layers);
  EXPECT_EQ(area(), 540L * 960L) << "after Forget, the whole frame";
  cairo_surface_flush(out->surface());
  EXPECT_EQ(corner[0], was);
}

}  // namespace
