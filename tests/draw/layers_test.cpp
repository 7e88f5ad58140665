#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "draw/ad_overlay.h"
#include "draw/hand_overlays.h"
#include "draw/layers.h"
#include "draw/notice.h"
#include "draw/renderer.h"
#include "engine/ads.h"
#include "host/cairo_painter.h"
#include "scene/app.h"
#include "scene/assets.h"
#include "support/frame.h"

namespace {

// A small scene: a panel with a picture, a gradient and a label, and a child below.
struct TinyScene {
  TinyScene() : scene(engine::Screen{240, 120, {0.0f, 0.0f, 240.0f, 120.0f}}) {
    panel = &scene.AddPanel("P");
    object = &panel->AddChild("O");
    object->AddComponent<engine::LayoutRect>();
    picture = &object->AddComponent<engine::Picture>();
    picture->cornerRadius = 8.0f;
    gradient = &object->AddComponent<engine::GradientEffect>();
    label = &object->AddComponent<engine::TextLabel>();
    label->text = "符";
    child = &object->AddChild("C");
    child->AddComponent<engine::LayoutRect>().offsetMin = {10.0f, 10.0f};
    childLabel = &child->AddComponent<engine::TextLabel>();
    childLabel->text = "翻";
  }
  std::string Signature() { return renderer.Signature(scene, *panel); }

  scene::Assets assets;
  draw::Renderer renderer{assets};
  engine::Scene scene;
  engine::GameObject* panel;
  engine::GameObject* object;
  engine::GameObject* child;
  engine::Picture* picture;
  engine::GradientEffect* gradient;
  engine::TextLabel* label;
  engine::TextLabel* childLabel;
};

// Every field the renderer reads changes the signature, so a changed panel is always
// drawn again; what it does not read (the panel's own opacity, applied when compositing,
// and anything below a hidden object) leaves it alone, so nothing is drawn for nothing.
TEST(FrameLayers, SignatureFollowsWhatIsDrawn) {
  scene::Assets assets;
  struct Change {
    const char* name;
    std::function<void(TinyScene&)> apply;
    bool changes;
  };
  const std::vector<Change> changes = {
      {"label text", [](TinyScene& t) { t.label->text = "翻"; }, true},
      {"label colour", [](TinyScene& t) { t.label->color.g = 0.5f; }, true},
      {"label alpha", [](TinyScene& t) { t.label->color.a = 0.5f; }, true},
      {"label size", [](TinyScene& t) { t.label->fontSize = 60.0f; }, true},
      {"label weight", [](TinyScene& t) { t.label->bold = true; }, true},
      {"label alignment", [](TinyScene& t) { t.label->align = engine::TextAlign::Left; }, true},
      {"label vertical centring", [](TinyScene& t) { t.label->verticalCenter = false; }, true},
      {"label drawn flag", [](TinyScene& t) { t.label->drawn = false; }, true},
      {"picture tint", [](TinyScene& t) { t.picture->tint.r = 0.2f; }, true},
      {"picture asset", [&](TinyScene& t) { t.picture->asset = assets.Find("quiz/0"); }, true},
      {"picture corner", [](TinyScene& t) { t.picture->cornerRadius = 20.0f; }, true},
      {"picture drawn flag", [](TinyScene& t) { t.picture->drawn = false; }, true},
      {"gradient colour", [](TinyScene& t) { t.gradient->color1.a = 0.3f; }, true},
      {"gradient offset", [](TinyScene& t) { t.gradient->offset = 0.1f; }, true},
      {"layout", [](TinyScene& t) { t.object->GetComponent<engine::LayoutRect>()->offsetMax.x = -30.0f; }, true},
      {"child hidden", [](TinyScene& t) { t.child->SetActive(false); }, true},
      {"child's label", [](TinyScene& t) { t.childLabel->text = "符"; }, true},
      {"nested panel opacity", [](TinyScene& t) { t.child->AddComponent<engine::ScreenPanel>().opacity = 0.5f; }, true},
      {"new child", [](TinyScene& t) { t.object->AddChild("D").AddComponent<engine::LayoutRect>(); }, true},
      {"panel's own opacity", [](TinyScene& t) { t.panel->GetComponent<engine::ScreenPanel>()->opacity = 0.4f; },
       false},
      {"below a hidden object",
       [](TinyScene& t) {
         t.child->SetActive(false);
         const std::string before = t.Signature();
         t.childLabel->text = "別";
         t.childLabel->color.r = 0.0f;
         EXPECT_EQ(t.Signature(), before);
       },
       true},
  };
  for (const Change& c : changes) {
    TinyScene tiny;
    const std::string before = tiny.Signature();
    ASSERT_FALSE(before.empty());
    c.apply(tiny);
    EXPECT_EQ(tiny.Signature() != before, c.changes) << c.name;
  }
  TinyScene resized;
  const std::string small = resized.Signature();
  resized.scene.screen() = engine::Screen{480, 240, {0.0f, 0.0f, 480.0f, 240.0f}};
  EXPECT_NE(resized.Signature(), small) << "screen size";

  engine::Scene empty(engine::Screen{240, 120, {0.0f, 0.0f, 240.0f, 120.0f}});
  engine::GameObject& bare = empty.AddPanel("P");
  bare.AddChild("O").AddComponent<engine::LayoutRect>();
  EXPECT_TRUE(resized.renderer.Signature(empty, bare).empty()) << "a panel that draws nothing has no layer";
}

// The composited frame shows what drawing the scene directly shows, frame by frame
// through the banner's arrival, a pressed button, the notice, a fade to the score table
// and steps in it that rewrite its labels: a stale layer, or an overlays' layer cut too
// small, would show as a difference. Meanwhile a fade draws no layer again.
TEST(FrameLayers, CompositeShowsWhatTheSceneDraws) {
  scene::App app;
  engine::Scene& scene = app.scene();
  engine::LocalAds ads(scene.scheduler(), engine::LocalAdsSettings{});
  engine::Platform platform;
  platform.ads = &ads;
  app.SetPlatform(platform);
  app.Boot();
  draw::Renderer direct(app.assets());
  draw::Renderer cached(app.assets());
  draw::FrameLayers layers(cached);
  draw::BannerOverlay banner(ads, app.houseAds(), scene.screen());
  draw::InterstitialOverlay interstitial(ads, scene.screen());
  draw::Notice notice;
  const std::vector<draw::Overlay*> overlays = {&banner, &notice, &interstitial};
  std::unique_ptr<host::CairoImage> scratch = host::CairoImage::Create(1, 1);
  std::unique_ptr<host::CairoPainter> host = host::CairoPainter::For(*scratch);
  const int w = 540, h = 960;  // the default window, the screen drawn at half size
  const draw::FrameTarget target{w, h, 0.0, 0.0, 0.5};

  int worstFrame = 0;
  auto check = [&](const std::string& when) {
    layers.Update(*host, scene, target, overlays, 0.0);
    const test_support::Frame composited(w, h, [&](draw::Painter& p) { layers.Composite(p); });
    const test_support::Frame drawn(w, h, [&](draw::Painter& p) {
      p.Scale(0.5, 0.5);
      direct.Draw(p, scene);
      for (draw::Overlay* o : overlays) o->Draw(p, scene.screen(), 0.0);
    });
    int worst = 0;
    for (int y = 0; y < h; y += 3) {
      for (int x = 0; x < w; x += 3) {
        const test_support::Pixel a = composited.At(x, y), b = drawn.At(x, y);
        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      }
    }
    // Compositing a layer rounds differently from drawing on the background by a step.
    EXPECT_LE(worst, 2) << when;
    worstFrame = std::max(worstFrame, worst);
  };
  auto frames = [&](int n, const std::string& when) {
    for (int i = 0; i < n; ++i) {
      scene.Frame(1.0 / 60.0);
      check(when + " frame " + std::to_string(i));
    }
  };

  check("title at rest");
  frames(40, "banner loading");
  auto* trigger = scene.FindPath("TITLE/SCORE_VIEW_MODE")->GetComponent<engine::PointerTrigger>();
  ASSERT_TRUE(trigger->PointerDown());
  check("pressed");
  trigger->PointerUp(true);
  check("released");
  // The banner's band is all the overlays' layer holds.
  const auto overlaysView = [&]() -> const draw::FrameLayers::View* {
    for (const auto& v : layers.views()) {
      if (v.id == draw::FrameLayers::kOverlays) return &v;
    }
    return nullptr;
  };
  ASSERT_NE(overlaysView(), nullptr);
  EXPECT_LE(overlaysView()->width, w);
  EXPECT_LT(overlaysView()->height, h / 8);
  notice.Show("クリップボードにコピーしました", 0.0);
  check("notice");
  EXPECT_GT(overlaysView()->height, h / 2) << "from the banner down to the notice";
  scene.Frame(1.0 / 60.0);
  const std::size_t before = layers.redraws();
  frames(6, "fading out");
  EXPECT_LE(layers.redraws(), before + 1) << "a fade composites, it does not draw";
  frames(60, "switching");
  // A step of the score table rewrites the labels of the panel shown.
  auto* up = scene.FindPath("SCORE_VIEW/FAN_UP")->GetComponent<engine::PointerTrigger>();
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(up->PointerDown());
    up->PointerUp(true);
    frames(2, "a step up");
  }
  EXPECT_LE(layers.views().size(), 3u) << "background, one panel, the banner";

  // An interstitial covers the whole screen, and then only the safe area changes, the
  // screen's size kept (the browser's insets on a phone turned): its card moves with it.
  const std::unique_ptr<engine::InterstitialAd> ad = ads.CreateInterstitial("ca-app-pub-0000000000000000/1111111111");
  ad->LoadAd(engine::AdRequest{});
  for (int i = 0; i < 31; ++i) scene.Frame(1.0 / 60.0);
  ad->Show();
  check("interstitial");
  scene.screen().safeArea = engine::Rect{0.0f, 150.0f, 1080.0f, 1650.0f};
  check("safe area moved");
}

// In a window of another shape the screen is letterboxed: the background's column is
// stretched over the screen alone, with black beside it and above and below it, as the
// direct drawing has it.
TEST(FrameLayers, TheLetterboxIsBlackAroundTheScreen) {
  scene::App app;
  app.Boot();
  draw::Renderer direct(app.assets());
  draw::Renderer cached(app.assets());
  draw::FrameLayers layers(cached);
  std::unique_ptr<host::CairoImage> scratch = host::CairoImage::Create(1, 1);
  std::unique_ptr<host::CairoPainter> host = host::CairoPainter::For(*scratch);
  const engine::Scene& screenOf = app.scene();
  for (const draw::FrameTarget target : {draw::FrameTarget{700, 960, 80.0, 0.0, 0.5},      // bars left and right
                                         draw::FrameTarget{540, 1100, 0.0, 70.0, 0.5}}) {  // above and below
    SCOPED_TRACE(std::to_string(target.width) + "x" + std::to_string(target.height));
    layers.Update(*host, app.scene(), target, {}, 0.0);
    const test_support::Frame composited(target.width, target.height, [&](draw::Painter& p) { layers.Composite(p); });
    const test_support::Frame drawn(target.width, target.height, [&](draw::Painter& p) {
      p.SetColor(draw::Color{0.0, 0.0, 0.0, 1.0});
      p.Paint();
      p.Translate(target.x, target.y);
      p.Scale(target.scale, target.scale);
      p.Rect(0.0, 0.0, screenOf.screen().width, screenOf.screen().height);
      p.Clip();
      direct.Draw(p, app.scene());
    });
    int worst = 0;
    for (int y = 0; y < target.height; y += 2) {
      for (int x = 0; x < target.width; x += 2) {
        const test_support::Pixel a = composited.At(x, y), b = drawn.At(x, y);
        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      }
    }
    EXPECT_LE(worst, 2);
    EXPECT_EQ(composited.At(target.x / 2, target.y / 2), (test_support::Pixel{0, 0, 0}));
    EXPECT_EQ(composited.At(target.width - 1 - target.x / 2, target.height - 1 - target.y / 2),
              (test_support::Pixel{0, 0, 0}));
  }
}

// The focus ring and the enlarged hand share the overlays' layer with the banner: the
// composited frame shows what drawing them directly shows, as the ring moves, a hand is
// enlarged and closed again.
TEST(FrameLayers, TheFocusRingAndTheEnlargedHandCompositeAsDrawn) {
  scene::App app;
  engine::Scene& scene = app.scene();
  engine::LocalAds ads(scene.scheduler(), engine::LocalAdsSettings{});
  engine::Platform platform;
  platform.ads = &ads;
  app.SetPlatform(platform);
  app.Boot();
  draw::Renderer direct(app.assets());
  draw::Renderer cached(app.assets());
  draw::FrameLayers layers(cached);
  draw::BannerOverlay banner(ads, app.houseAds(), scene.screen());
  draw::FocusOverlay focus(app.keyFocus(), scene);
  draw::MagnifierOverlay magnifier(app.magnifier(), scene, app.assets());
  const std::vector<draw::Overlay*> overlays = {&banner, &focus, &magnifier};
  std::unique_ptr<host::CairoImage> scratch = host::CairoImage::Create(1, 1);
  std::unique_ptr<host::CairoPainter> host = host::CairoPainter::For(*scratch);
  const int w = 540, h = 960;
  const draw::FrameTarget target{w, h, 0.0, 0.0, 0.5};
  auto wait = [&](double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) scene.Frame(1.0 / 60.0);
  };
  auto check = [&](const std::string& when) {
    layers.Update(*host, scene, target, overlays, 0.0);
    const test_support::Frame composited(w, h, [&](draw::Painter& p) { layers.Composite(p); });
    const test_support::Frame drawn(w, h, [&](draw::Painter& p) {
      p.Scale(0.5, 0.5);
      direct.Draw(p, scene);
      for (draw::Overlay* o : overlays) o->Draw(p, scene.screen(), 0.0);
    });
    int worst = 0;
    for (int y = 0; y < h; y += 2) {
      for (int x = 0; x < w; x += 2) {
        const test_support::Pixel a = composited.At(x, y), b = drawn.At(x, y);
        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      }
    }
    EXPECT_LE(worst, 2) << when;
  };
  auto click = [&](const std::string& path) {
    auto* trigger = scene.FindPath(path)->GetComponent<engine::PointerTrigger>();
    trigger->PointerDown();
    trigger->PointerUp(true);
    wait(1.0);
  };

  wait(1.0);
  check("the banner alone");
  app.keyFocus().Move(true);
  check("the ring on the first button");
  app.keyFocus().Move(true);
  app.keyFocus().Move(true);
  check("the ring moved down");
  app.keyFocus().Clear();
  check("no ring");

  click("TITLE/QUIZ_MODE");
  click("SELECT_QUIZ_TYPE/FAN_FU_SCORE");
  const engine::Rect r = scene.PlacementOf(*scene.FindPath("QUIZ_CONTENT/quizImage")).rect;
  const float x = r.x + r.width / 2, y = static_cast<float>(scene.screen().height) - (r.y + r.height / 2);
  ASSERT_TRUE(app.magnifier().Pointer(true, x, y));
  ASSERT_TRUE(app.magnifier().Pointer(false, x, y));
  check("the hand enlarged");
  app.magnifier().Pointer(true, 10, 10);
  app.magnifier().Pointer(false, 10, 10);
  check("closed again");
}

}  // namespace

namespace {

// A quiz hand given another hand's content at run time, as a generated hand would be.
// The picture kept by the cache and the panel's layer were drawn from the old content:
// both must be drawn again, and the new frame must be what a fresh renderer draws.
TEST(FrameLayers, APictureWhoseContentChangesIsDrawnAgain) {
  scene::Assets assets;
  const engine::ImageAsset* hand = assets.Find("quiz/0");
  const art::Picture* other = assets.Description(*assets.Find("quiz/1"));
  ASSERT_NE(hand, nullptr);
  ASSERT_NE(other, nullptr);
  engine::Scene scene(engine::Screen{400, 400, {0.0f, 0.0f, 400.0f, 400.0f}});
  engine::GameObject& panel = scene.AddPanel("P");
  engine::GameObject& object = panel.AddChild("Hand");
  object.AddComponent<engine::LayoutRect>();
  object.AddComponent<engine::Picture>().asset = hand;
  draw::Renderer cached(assets);
  draw::FrameLayers layers(cached);
  std::unique_ptr<host::CairoImage> scratch = host::CairoImage::Create(1, 1);
  std::unique_ptr<host::CairoPainter> host = host::CairoPainter::For(*scratch);
  const draw::FrameTarget target{400, 400, 0.0, 0.0, 1.0};
  auto composite = [&] {
    layers.Update(*host, scene, target, {}, 0.0);
    return test_support::Frame(400, 400, [&](draw::Painter& p) { layers.Composite(p); });
  };
  auto direct = [&](draw::Renderer& renderer) {
    return test_support::Frame(400, 400, [&](draw::Painter& p) { renderer.Draw(p, scene); });
  };

  const test_support::Frame before = composite();
  const std::string signatureBefore = cached.Signature(scene, panel);
  const unsigned revision = hand->revision;
  const std::size_t renders = cached.pictures().renders();

  art::Picture changed = *other;
  changed.name = "quiz/0";
  ASSERT_TRUE(assets.Replace(changed));
  EXPECT_EQ(assets.Find("quiz/0"), hand) << "the asset keeps its place; only its content changed";
  EXPECT_GT(hand->revision, revision);
  EXPECT_NE(cached.Signature(scene, panel), signatureBefore);

  const test_support::Frame after = composite();
  EXPECT_EQ(cached.pictures().renders(), renders + 1) << "the kept picture was drawn again";
  EXPECT_FALSE(after.SameAs(before)) << "the old hand still shows";
  draw::Renderer fresh(assets);
  EXPECT_TRUE(after.SameAs(direct(fresh)));
  EXPECT_TRUE(direct(cached).SameAs(direct(fresh))) << "the renderer's own drawing";

  // Unchanged content draws nothing again; an unknown name changes nothing.
  composite();
  EXPECT_EQ(cached.pictures().renders(), renders + 1);
  art::Picture unknown = *other;
  unknown.name = "quiz/no-such";
  EXPECT_FALSE(assets.Replace(unknown));
  EXPECT_EQ(assets.Find("quiz/no-such"), nullptr);
}

}  // namespace
