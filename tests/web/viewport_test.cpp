#include <gtest/gtest.h>

#include "web/viewport.h"

namespace {

TEST(Viewport, InsetsBecomeTheSafeAreaOfTheLetterboxedScreen) {
  struct Case {
    const char* what;
    web::Viewport viewport;
    engine::Rect expected;  // screen pixels, lower-left origin
  };
  const Case cases[] = {
      {"no insets", {540, 960, 0, 0, 0, 0}, {0, 0, 1080, 1920}},
      // Same aspect, half size: each CSS pixel is two screen pixels.
      {"notch and home bar", {540, 960, 22, 0, 17, 0}, {0, 34, 1080, 1920 - 44 - 34}},
      // A taller phone: bars of 72 CSS pixels above and below the screen take the notch.
      {"notch inside the bar", {390, 844, 47, 0, 34, 0}, {0, 0, 1080, 1920}},
      // (100 - 75.33) CSS pixels below the bar, at 0.3611 CSS pixels a screen pixel: 68.3, so 69.
      {"notch reaching past the bar", {390, 844, 100, 0, 0, 0}, {0, 0, 1080, 1920 - 69}},
      // A wide window: bars of 210 CSS pixels at the sides; the left inset reaches 190 into
      // the screen (380 screen pixels), the right one stays in its bar.
      {"side insets", {960, 960, 0, 30, 0, 400}, {380, 0, 700, 1920}},
      {"insets leaving nothing", {540, 960, 500, 0, 500, 0}, {0, 0, 1080, 1920}},
      {"empty viewport", {0, 0, 10, 10, 10, 10}, {0, 0, 1080, 1920}},
  };
  for (const Case& c : cases) {
    const engine::Rect r = web::SafeAreaIn(c.viewport, 1080, 1920);
    EXPECT_FLOAT_EQ(r.x, c.expected.x) << c.what;
    EXPECT_FLOAT_EQ(r.y, c.expected.y) << c.what;
    EXPECT_FLOAT_EQ(r.width, c.expected.width) << c.what;
    EXPECT_FLOAT_EQ(r.height, c.expected.height) << c.what;
  }
}

TEST(Viewport, APagesScreenTakesThePortraitShapeOfItsViewport) {
  struct Case {
    const char* what;
    web::Viewport viewport;
    int height;
  };
  const Case cases[] = {
      {"the design's shape", {540, 960}, 1920}, {"a tall phone", {390, 844}, 2337}, {"a tablet", {768, 1024}, 1920},
      {"landscape", {1280, 720}, 1920},         {"a strip", {100, 2000}, 2880},     {"no viewport", {0, 0}, 1920},
  };
  for (const Case& c : cases) {
    int w = 0, h = 0;
    web::ScreenFor(c.viewport, w, h);
    EXPECT_EQ(w, 1080) << c.what;
    EXPECT_EQ(h, c.height) << c.what;
  }
}

}  // namespace
