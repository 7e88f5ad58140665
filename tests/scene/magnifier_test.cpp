#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/hand_overlays.h"
#include "scene/app.h"
#include "scene/magnifier.h"
#include "support/driver.h"
#include "support/frame.h"

namespace {

using testing_support::Driver;

// The centre of an object on the screen, from its dump.
std::pair<double, double> Centre(Driver& d, const std::string& path) {
  const auto r = d.Object(path)["screenRect"];
  return {r[0].get<double>() + r[2].get<double>() / 2, r[1].get<double>() + r[3].get<double>() / 2};
}

std::string Tap(const std::pair<double, double>& at) {
  return "tap " + std::to_string(at.first) + " " + std::to_string(at.second);
}

const engine::GameObject* Shown(Driver& d) { return d.app().magnifier().Shown(); }

// A tap on each hand picture enlarges it; the next tap, wherever it lands, only closes it.
TEST(Magnifier, ATapOnAHandEnlargesItUntilTheNextTap) {
  struct Case {
    const char* picture;
    std::vector<std::string> clicks;
    const char* button;  // a button of the screen, for the closing tap
  };
  const std::vector<Case> cases = {
      {"QUIZ_CONTENT/quizImage", {"TITLE/QUIZ_MODE", "SELECT_QUIZ_TYPE/FAN_FU_SCORE"}, "QUIZ_CONTENT/ANSWER1"},
      {"LESSON_TEST/testImage",
       {"TITLE/LESSON_MODE", "SELECT_LESSON_CHAPTER/SELECT_CHAPTER4", "SELECT_CHAPTER4_PARAGRAPH/SELECT_TEST"},
       "LESSON_TEST/ANSWER1"},
      {"LESSON_CONTENT/lessonImage",
       {"TITLE/LESSON_MODE", "SELECT_LESSON_CHAPTER/SELECT_CHAPTER4", "SELECT_CHAPTER4_PARAGRAPH/START_LESSON"},
       "LESSON_CONTENT/FOLLOWING"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    Driver d;
    for (const std::string& click : c.clicks) {
      d.Click(click);
      d.Wait(1.0);
    }
    const auto before = d.State();
    EXPECT_EQ(d.Run(Tap(Centre(d, c.picture))), (nlohmann::json{{"ok", true}, {"hit", nullptr}, {"delivered", false}}));
    ASSERT_NE(Shown(d), nullptr);
    EXPECT_EQ(Shown(d)->Path(), d.Object(c.picture)["path"]);

    d.Run("sounds");
    EXPECT_EQ(d.Run(Tap(Centre(d, c.button))), (nlohmann::json{{"ok", true}, {"hit", nullptr}, {"delivered", false}}))
        << "the tap that closes reaches no button";
    EXPECT_EQ(Shown(d), nullptr);
    d.Wait(1.5);
    EXPECT_EQ(d.State(), before);
    EXPECT_EQ(d.Run("sounds")["sounds"].size(), 0u);
    EXPECT_TRUE(d.Run(Tap(Centre(d, c.button)))["delivered"].get<bool>()) << "then taps reach the screen again";
  }
}

TEST(Magnifier, OnlyAWholeTapOnAShownHandOpensItAndAnotherScreenClosesIt) {
  Driver d;
  d.Click("TITLE/QUIZ_MODE");
  d.Wait(1.0);
  d.Click("SELECT_QUIZ_TYPE/FAN_FU_SCORE");
  d.Wait(1.0);
  scene::Magnifier& m = d.app().magnifier();
  const auto [x, y] = Centre(d, "QUIZ_CONTENT/quizImage");
  const auto fx = static_cast<float>(x), fy = static_cast<float>(y);

  EXPECT_TRUE(m.Pointer(true, fx, fy));
  EXPECT_TRUE(m.Pointer(false, fx, 5.0f)) << "released off the picture: taken, nothing opened";
  EXPECT_EQ(m.Shown(), nullptr);
  EXPECT_FALSE(m.Pointer(true, 540.0f, 5.0f)) << "the banner band holds no hand";

  // The fu picture is hidden until the answer is shown; its placeholder card is no hand.
  const auto [fuX, fuY] = Centre(d, "QUIZ_CONTENT/fuAnswerImage");
  EXPECT_EQ(m.PictureAt(static_cast<float>(fuX), static_cast<float>(fuY)), nullptr);

  EXPECT_TRUE(m.Pointer(true, fx, fy));
  EXPECT_TRUE(m.Pointer(false, fx, fy));
  ASSERT_NE(m.Shown(), nullptr);
  EXPECT_FLOAT_EQ(m.x(), fx);
  EXPECT_FLOAT_EQ(m.y(), fy);
  EXPECT_TRUE(d.Click("QUIZ_CONTENT/BACK_SELECT_QUIZ")) << "a click reaches its button and closes the picture";
  EXPECT_EQ(m.Shown(), nullptr);

  // A key closes it and does nothing else.
  d.Wait(1.0);
  d.Click("SELECT_QUIZ_TYPE/FAN_FU_SCORE");
  d.Wait(1.0);
  d.Run(Tap({x, y}));
  ASSERT_NE(m.Shown(), nullptr);
  EXPECT_EQ(d.Run("key escape"), (nlohmann::json{{"ok", true}, {"delivered", false}, {"target", nullptr}}));
  EXPECT_EQ(m.Shown(), nullptr);
  d.Wait(1.0);
  EXPECT_EQ(d.Active(), "QUIZ_CONTENT");
}

// The enlarged picture keeps the tapped point under the finger, but never leaves a gap at
// an edge of the screen while it is larger than the screen; a smaller one is centred.
TEST(Magnifier, TheZoomKeepsTheTappedPointWhereTheScreenAllows) {
  const engine::Screen screen{1080, 1920, {0.0f, 0.0f, 1080.0f, 1920.0f}};
  struct Case {
    const char* name;
    draw::ScreenRect fit;
    double x, y;
    draw::ScreenRect want;
  };
  const std::vector<Case> cases = {
      // A hand row is wider than the screen once enlarged, but not taller: it keeps the
      // tapped column and is centred from top to bottom.
      {"the middle of a wide picture", {40, 200, 1000, 440}, 540, 420, {-460, 520, 2000, 880}},
      {"near its left edge: held at the screen's", {40, 200, 1000, 440}, 60, 420, {0, 520, 2000, 880}},
      {"near its right edge", {40, 200, 1000, 440}, 1030, 420, {-920, 520, 2000, 880}},
      {"a tall picture near the bottom", {40, 280, 1000, 1240}, 540, 1500, {-460, -560, 2000, 2480}},
      {"a tall picture near the top", {40, 280, 1000, 1240}, 540, 300, {-460, 0, 2000, 2480}},
      {"smaller than the screen even enlarged: centred", {440, 860, 200, 200}, 450, 870, {340, 760, 400, 400}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const draw::ScreenRect got = draw::MagnifierOverlay::ZoomBox(c.fit, c.x, c.y, 2.0, screen);
    EXPECT_DOUBLE_EQ(got.x, c.want.x);
    EXPECT_DOUBLE_EQ(got.y, c.want.y);
    EXPECT_DOUBLE_EQ(got.width, c.want.width);
    EXPECT_DOUBLE_EQ(got.height, c.want.height);
  }
}

// Drawn, the enlargement covers the screen: the tiles under the tap come out twice as
// large, so the picture's own pixels differ from the frame without it.
TEST(Magnifier, TheOverlayDrawsOnlyWhileAPictureIsEnlarged) {
  Driver d;
  d.Click("TITLE/QUIZ_MODE");
  d.Wait(1.0);
  d.Click("SELECT_QUIZ_TYPE/FAN_FU_SCORE");
  d.Wait(1.0);
  scene::App& app = d.app();
  draw::MagnifierOverlay overlay(app.magnifier(), app.scene(), app.assets());
  EXPECT_EQ(overlay.Signature(0.0), "");
  const auto at = Centre(d, "QUIZ_CONTENT/quizImage");
  d.Run(Tap(at));
  const std::string open = overlay.Signature(0.0);
  EXPECT_NE(open, "");
  const engine::Screen& screen = app.scene().screen();
  const test_support::Frame frame(screen.width, screen.height, [&](draw::Painter& p) { overlay.Draw(p, screen, 0.0); });
  frame.Keep("magnifier_quiz");
  // Below the picture's own card the screen is darkened, not left clear.
  const auto below = frame.At(540, screen.height - 300);
  EXPECT_LT(std::max({below.r, below.g, below.b}), 60);
  EXPECT_TRUE(overlay.Pointer(true, 10, 10));
  EXPECT_TRUE(overlay.Pointer(false, 10, 10));
  EXPECT_EQ(overlay.Signature(0.0), "");
}

}  // namespace
