#include <gtest/gtest.h>

#include <string>

#include "menus/title.h"
#include "scene/wiring.h"
#include "support/driver.h"

using testing_support::Driver;
using Util::GameEnum;

namespace {

struct ModeCase {
  const char* button;
  const char* target;
};

constexpr ModeCase kModes[] = {
    {"LESSON_MODE", "SELECT_LESSON_CHAPTER"},
    {"QUIZ_MODE", "SELECT_QUIZ_TYPE"},
    {"SCORE_VIEW_MODE", "SCORE_VIEW"},
    {"ABOUT_APP_MODE", "ABOUT_APP"},
};

}  // namespace

TEST(TitleScreen, EachModeButtonFadesToItsScreen) {
  for (const ModeCase& mode : kModes) {
    SCOPED_TRACE(mode.button);
    Driver d;
    ASSERT_TRUE(d.Click(std::string("TITLE/") + mode.button));
    // The switch has begun: the title fades out, its buttons are blocked, the target
    // is still hidden.
    EXPECT_EQ(d.Active(), "TITLE");
    EXPECT_FALSE(d.Visible(mode.target));
    for (const ModeCase& other : kModes) EXPECT_FALSE(d.Click(std::string("TITLE/") + other.button));
    EXPECT_FALSE(d.Click("TITLE/SHARE"));
    d.Wait(0.3);
    EXPECT_EQ(d.Active(), mode.target);
    EXPECT_TRUE(d.Visible(mode.target));
    EXPECT_FALSE(d.Visible("TITLE"));
    d.Wait(0.3);
    EXPECT_EQ(d.Object(mode.target)["opacity"], 1.0);
    EXPECT_TRUE(d.Run("log")["log"].empty());
  }
}

TEST(TitleScreen, PressAndReleaseWithoutAClickSwitchNothing) {
  Driver d;
  d.Run("press TITLE/SCORE_VIEW_MODE");
  d.Run("release-outside TITLE/SCORE_VIEW_MODE");
  d.Run("press TITLE/ABOUT_APP_MODE");
  d.Run("release-outside TITLE/ABOUT_APP_MODE");
  d.Wait(1.0);
  EXPECT_EQ(d.Active(), "TITLE");
  EXPECT_TRUE(d.Enabled("TITLE/SCORE_VIEW_MODE"));
  // Only the button feedback reacts: the pressed look comes and goes, no sound plays.
  EXPECT_TRUE(d.Run("sounds")["sounds"].empty());
  EXPECT_TRUE(d.Click("TITLE/SCORE_VIEW_MODE"));
  const auto sounds = d.Run("sounds")["sounds"];
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0]["clip"], "click");
}

TEST(TitleScreen, ReturningFromAModeBringsTheTitleBack) {
  Driver d;
  d.Click("TITLE/SCORE_VIEW_MODE");
  d.Wait(0.6);
  d.Click("SCORE_VIEW/BACK_TITLE");
  d.Wait(0.6);
  ASSERT_EQ(d.Active(), "TITLE");
  for (const ModeCase& mode : kModes) EXPECT_TRUE(d.Enabled(std::string("TITLE/") + mode.button)) << mode.button;
  EXPECT_TRUE(d.Click("TITLE/ABOUT_APP_MODE"));
  d.Wait(0.6);
  EXPECT_EQ(d.Active(), "ABOUT_APP");
}

TEST(TitleScreen, AButtonNumberOutsideTheModesDoesNothing) {
  Driver d;
  const scene::TitleParts& title = d.app().wiring().title;
  auto& event = title.lessonMode->AddComponent<TitleScene::TitleButtonEvent>();
  event.titleFacade = title.titleFacade;
  event.titleSceneButton = static_cast<GameEnum::TitleSceneButton>(GameEnum::TitleSceneButtonCount);
  event.OnPointerClick();
  event.OnPointerDown();
  event.OnPointerUp();
  d.Wait(1.0);
  EXPECT_EQ(d.Active(), "TITLE");
  EXPECT_TRUE(d.Visible("TITLE"));
  EXPECT_TRUE(d.Enabled("TITLE/LESSON_MODE"));
  EXPECT_EQ(d.Text("ABOUT_APP/titleText"), "");  // the about pages were not written
}
