#include "app_core/core.h"

#include <gtest/gtest.h>

#include <string>

#include "draw/ad_overlay.h"
#include "quiz/quiz_driver.h"
#include "scene/keys.h"

// The core's input rules as the window and the page reach them: through PointerDown and
// PointerUp at screen points and KeyDown/KeyUp, not through the driver's own commands.
namespace {

using testing_support::QuizDriver;

// A whole tap at the centre of an object's screen rectangle, through the core.
void TapCentre(app_core::Core& core, QuizDriver& d, const std::string& path) {
  const auto r = d.Object(path)["screenRect"];
  const double x = r[0].get<double>() + r[2].get<double>() / 2, y = r[1].get<double>() + r[3].get<double>() / 2;
  core.PointerDown(x, y);
  core.PointerUp(x, y, true);
}

void Key(app_core::Core& core, scene::Key key) {
  core.KeyDown(key);
  core.KeyUp(key);
}

class CoreInput : public ::testing::Test {
 protected:
  void SetUp() override {
    d.OpenMenu();
    d.Choose("SCORE");
  }
  app_core::Core& core() { return d.raw().core(); }
  QuizDriver d;
};

TEST_F(CoreInput, AShownInterstitialTakesEveryPointerAndKeyAndEscapeClosesIt) {
  for (int i = 0; i < 4; ++i) d.FinishAndNext();
  d.Wait(0.5);        // the interstitial loads
  d.FinishAndNext();  // and shows at the fifth
  ASSERT_TRUE(core().InputBlocked());
  const int quiz = d.State()["quiz"];

  TapCentre(core(), d, "QUIZ_CONTENT/NEXT_QUIZ");
  for (const scene::Key key : {scene::Key::Return, scene::Key::Right, scene::Key::Digit1}) Key(core(), key);
  d.Wait(1.0);
  EXPECT_EQ(d.State()["quiz"], quiz);
  EXPECT_TRUE(core().InputBlocked());

  Key(core(), scene::Key::Escape);
  EXPECT_FALSE(core().InputBlocked());
  EXPECT_EQ(d.Active(), "QUIZ_CONTENT");  // Escape closed the ad and pressed nothing below
}

TEST_F(CoreInput, ATapOnTheHandEnlargesItAndAnyKeyOnlyClosesIt) {
  TapCentre(core(), d, "QUIZ_CONTENT/quizImage");
  ASSERT_NE(core().app().magnifier().Shown(), nullptr);
  const auto before = d.State();
  d.Run("sounds");                  // the sounds of the way here
  Key(core(), scene::Key::Digit1);  // would answer the quiz without the enlargement
  EXPECT_EQ(core().app().magnifier().Shown(), nullptr);
  EXPECT_EQ(d.State(), before);
  EXPECT_TRUE(d.Run("sounds")["sounds"].empty());
}

TEST_F(CoreInput, ATapOnTheBannerOpensItsTipsLessonPage) {
  d.Wait(1.0);  // the banner loads
  const draw::AdBox box = draw::BannerBox(core().scene().screen(), core().ads().banner()->size);
  core().PointerDown(box.x + box.width / 2, box.y + box.height / 2);
  core().PointerUp(box.x + box.width / 2, box.y + box.height / 2, true);
  d.Wait(1.0);
  EXPECT_EQ(d.Active(), "LESSON_CONTENT");
}

TEST_F(CoreInput, APressReleasedOffTheScreenClicksNothing) {
  const auto r = d.Object("QUIZ_CONTENT/BACK_SELECT_QUIZ")["screenRect"];
  core().PointerDown(r[0].get<double>() + 10, r[1].get<double>() + 10);
  core().PointerUp(-1, -1, false);
  d.Wait(1.0);
  EXPECT_EQ(d.Active(), "QUIZ_CONTENT");
}

TEST(CoreSettings, WithoutAKeyboardFocusTabMovesNothing) {
  for (const bool focus : {true, false}) {
    app_core::Settings settings;
    settings.seed = 1;
    settings.keyboardFocus = focus;
    app_core::Core core(settings);
    core.Boot({});
    core.KeyDown(scene::Key::Tab);
    EXPECT_EQ(core.app().keyFocus().Focused() != nullptr, focus) << focus;
  }
}

}  // namespace
