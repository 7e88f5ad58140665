// Nothing is told by colour alone, and marks read clearly: the pixels that carry the
// shapes and words beside the colours.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "draw/renderer.h"
#include "host/export.h"
#include "quiz/quiz_driver.h"
#include "scene/ui_kit.h"
#include "support/frame.h"

namespace {

struct Rgb8 {
  int r, g, b;
};

bool Near(const unsigned char* p, Rgb8 c, int tolerance) {
  return std::abs(p[2] - c.r) <= tolerance && std::abs(p[1] - c.g) <= tolerance && std::abs(p[0] - c.b) <= tolerance;
}

int CountColor(cairo_surface_t* s, Rgb8 c, int tolerance = 8, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  if (x1 < 0) x1 = cairo_image_surface_get_width(s);
  if (y1 < 0) y1 = cairo_image_surface_get_height(s);
  int count = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) count += Near(data + y * stride + x * 4, c, tolerance) ? 1 : 0;
  }
  return count;
}

Rgb8 To8(const engine::Color& c) {
  return Rgb8{static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
              static_cast<int>(std::lround(c.b * 255))};
}

double Luminance(const engine::Color& c) {
  auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double Contrast(const engine::Color& a, const engine::Color& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

test_support::Frame Shot(draw::Renderer& renderer, engine::Scene& scene) {
  return test_support::Frame(scene.screen().width, scene.screen().height,
                             [&](draw::Painter& p) { renderer.Draw(p, scene); });
}

// The longest run of mark-coloured pixels along a line through the button, from its
// left edge: the stroke's width where the line crosses it first.
int FirstRun(const test_support::Frame& frame, const engine::Rect& r, int screenHeight, float fy, Rgb8 c) {
  const int y = static_cast<int>(screenHeight - (r.y + r.height * (1.0f - fy)));
  int run = 0;
  for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
    const test_support::Pixel p = frame.At(x, y);
    if (std::abs(p.r - c.r) <= 40 && std::abs(p.g - c.g) <= 40 && std::abs(p.b - c.b) <= 40) {
      ++run;
    } else if (run > 0) {
      break;
    }
  }
  return run;
}

TEST(Marks, TheRingIsAsHeavyAsTheCrossAndBothStandOutFromTheirPlate) {
  EXPECT_GE(Contrast(scene::look::kCorrect, scene::look::kAnswerPlate), 4.5);
  EXPECT_GE(Contrast(scene::look::kWrong, scene::look::kAnswerPlate), 4.5);
  EXPECT_EQ(scene::look::kCorrect.a, 1.0f);
  EXPECT_EQ(scene::look::kWrong.a, 1.0f);

  testing_support::QuizDriver d;
  d.OpenMenu();
  d.Choose("FAN_FU_SCORE");
  engine::Scene& scene = d.app().scene();
  draw::Renderer renderer(d.app().assets());
  const std::string right = "QUIZ_CONTENT/" + d.RightButton(), wrong = "QUIZ_CONTENT/" + d.WrongButton();
  scene.FindPath(right + "/CorrectMark")->SetActive(true);
  scene.FindPath(wrong + "/WrongMark")->SetActive(true);
  const test_support::Frame frame = Shot(renderer, scene);
  const int h = scene.screen().height;
  // Through the middle the ring's side is crossed square on; the cross's arm, at 45°,
  // is crossed √2 times its width.
  const int ring = FirstRun(frame, scene.PlacementOf(*scene.FindPath(right)).rect, h, 0.5f, To8(scene::look::kCorrect));
  const int arm = FirstRun(frame, scene.PlacementOf(*scene.FindPath(wrong)).rect, h, 0.3f, To8(scene::look::kWrong));
  EXPECT_GE(ring, 10);
  EXPECT_NEAR(ring, arm / std::sqrt(2.0), 3.0);
}

TEST(AnswerLooks, APressedAnswerHasABorderBesidesItsTint) {
  testing_support::QuizDriver d;
  d.OpenMenu();
  d.Choose("FAN_FU_SCORE");
  engine::Scene& scene = d.app().scene();
  draw::Renderer renderer(d.app().assets());
  const engine::Rect r = scene.PlacementOf(*scene.FindPath("QUIZ_CONTENT/ANSWER2")).rect;
  // Just inside the plate's left edge, halfway down.
  const double x = r.x + 3.0, y = scene.screen().height - (r.y + r.height / 2.0);
  const test_support::Pixel resting = Shot(renderer, scene).At(x, y);
  ASSERT_TRUE(d.Run("press QUIZ_CONTENT/ANSWER2")["delivered"].get<bool>());
  const test_support::Pixel pressed = Shot(renderer, scene).At(x, y);
  const test_support::Pixel inside = Shot(renderer, scene).At(r.x + r.width * 0.1, y);
  EXPECT_GT(resting.g, 220);
  EXPECT_LT(pressed.r + pressed.g + pressed.b, 330) << "a dark border";
  EXPECT_GT(pressed.r, pressed.g + 60) << "in the tint's red";
  EXPECT_GT(inside.g, 150) << "the tint inside stays light";
}

TEST(PictureLooks, EachCalloutToneCarriesItsNamedBadge) {
  // The badge fills: white text on them, one per tone.
  const std::pair<art::Callout::Tone, Rgb8> tones[] = {
      {art::Callout::Tone::Info, {41, 92, 158}},
      {art::Callout::Tone::Point, {153, 97, 0}},
      {art::Callout::Tone::Warning, {179, 41, 38}},
  };
  for (const auto& [tone, badge] : tones) {
    SCOPED_TRACE(std::string(art::ToneWord(tone)));
    art::Picture picture{"lesson/0", 1000, 400, {art::Callout{"七対子は25符", tone}}};
    std::string error;
    auto image = host::RenderPicture(picture, 1000, 400, error);
    ASSERT_NE(image, nullptr) << error;
    EXPECT_GT(CountColor(image->surface(), badge), 1500);
    for (const auto& [other, otherBadge] : tones) {
      if (other != tone) {
        EXPECT_LT(CountColor(image->surface(), otherBadge), 50);
      }
    }
  }
}

TEST(PictureLooks, ARedFiveCarriesAStarBesidesItsColour) {
  const Rgb8 star{158, 23, 28};
  for (const char* suit : {"m", "p", "s"}) {
    SCOPED_TRACE(suit);
    std::string error;
    auto red = host::RenderPicture(
        art::Picture{"lesson/0", 400, 300, {art::TileRow{std::string("0") + suit, {}, "", ""}}}, 400, 300, error);
    auto plain = host::RenderPicture(
        art::Picture{"lesson/0", 400, 300, {art::TileRow{std::string("5") + suit, {}, "", ""}}}, 400, 300, error);
    ASSERT_TRUE(red && plain) << error;
    // The one tile stands 76 px wide at x 162 and y 44 of the card (at the top of its
    // blocks); the star sits in the top right corner of its face.
    auto corner = [&](cairo_surface_t* s) { return CountColor(s, star, 10, 214, 42, 240, 70); };
    EXPECT_GT(corner(red->surface()), 40);
    EXPECT_LT(corner(plain->surface()), 5);
  }
}

TEST(PictureLooks, FuBreakdownTilesAreWideEnoughToCount) {
  // A fu line's tiles stand as wide as kFuTileWidth: the nine of bamboo's three columns
  // of sticks each come out several pixels wide at the design size.
  art::FuBreakdown fu{{{"暗刻（么九牌）", "999s", 8}}, 28, 30, ""};
  std::string error;
  auto image = host::RenderPicture(art::Picture{"fu/0", 1000, 300, {fu}}, 1000, 300, error);
  ASSERT_NE(image, nullptr) << error;
  // Stick green and red of the souzu painter, counted over the whole picture.
  const int sticks =
      CountColor(image->surface(), Rgb8{30, 122, 60}, 30) + CountColor(image->surface(), Rgb8{200, 37, 44}, 30);
  // Three tiles 56 px wide draw about 2,400 such pixels, tiles 40 px wide about 1,000.
  EXPECT_GT(sticks, 1800) << sticks;
}

// A screen label of phrases set apart by ideographic spaces wraps between phrases and
// keeps a bracketed group whole, as if the line break had been written there.
TEST(LabelLooks, ALongAnswerLineBreaksBetweenItsPhrases) {
  engine::Scene scene(engine::Screen{1080, 400, {0.0f, 0.0f, 1080.0f, 400.0f}});
  engine::GameObject& object = scene.AddPanel("P").AddChild("O");
  auto& rect = object.AddComponent<engine::LayoutRect>();
  rect.anchorMin = {0.0f, 0.0f};
  rect.anchorMax = {0.0f, 0.0f};
  rect.offsetMax = {1000.0f, 400.0f};
  auto& label = object.AddComponent<engine::TextLabel>();
  label.fontSize = 48.0f;
  label.bold = true;
  scene::Assets assets;
  draw::Renderer renderer(assets);
  label.text = "5,200点\u3000親：2,600点\u3000子：1,300点\u3000（基本点\u30001,280）";
  const test_support::Frame phrases = Shot(renderer, scene);
  label.text = "5,200点\u3000親：2,600点\u3000子：1,300点\n（基本点\u30001,280）";
  EXPECT_TRUE(Shot(renderer, scene).SameAs(phrases));
  // Text that fits on one line stays one line.
  label.text = "２翻\u3000翻牌\u3000ドラ１";
  const test_support::Frame oneLine = Shot(renderer, scene);
  label.text = "２翻\u3000翻牌\n\u3000ドラ１";
  EXPECT_FALSE(Shot(renderer, scene).SameAs(oneLine));
}

// The height of the ink of one colour: from the first to the last row that holds a few
// pixels of it (single pixels of it turn up in the antialiased edges of other shapes).
int InkHeight(cairo_surface_t* s, Rgb8 c) {
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  int top = -1, bottom = -1;
  for (int y = 0; y < cairo_image_surface_get_height(s); ++y) {
    int n = 0;
    for (int x = 0; x < cairo_image_surface_get_width(s); ++x) n += Near(data + y * stride + x * 4, c, 6) ? 1 : 0;
    if (n >= 4) {
      if (top < 0) top = y;
      bottom = y;
    }
  }
  return top < 0 ? 0 : bottom - top + 1;
}

TEST(PictureLooks, APictureShrunkToItsCardKeepsItsSmallestTextSize) {
  const art::TileRow captioned{"123m", {}, "", "どんなアガリも"};  // a caption at the smallest size
  const art::TileRow hand{"123456789m12345p", {}, "", ""};
  const art::Picture fits{"lesson/0", 1000, 600, {captioned}};
  // Three more rows of tiles (no text) run past the card, so the picture is shrunk.
  const art::Picture shrunk{"lesson/0", 1000, 600, {captioned, hand, hand, hand}};
  std::string error;
  auto a = host::RenderPicture(fits, 1000, 600, error);
  auto b = host::RenderPicture(shrunk, 1000, 600, error);
  ASSERT_TRUE(a && b) << error;
  const Rgb8 muted{107, 98, 90};  // the caption's colour, used by nothing else here
  const int full = InkHeight(a->surface(), muted);
  EXPECT_GT(full, 20);
  EXPECT_GE(InkHeight(b->surface(), muted), full - 1);
}

}  // namespace
