#include <gtest/gtest.h>

#include "engine/scene.h"
#include "scene/wiring.h"
#include "support/driver.h"

using testing_support::Driver;
using Util::GameEnum;

namespace {

// Drives the switch through the scene's own CanvasSwitcher, as a facade does, and
// watches the panels through the driver.
struct SwitchTest : ::testing::Test {
  Driver d;
  Util::CanvasSwitcher& switcher() { return *d.app().wiring().framework.canvasSwitcher; }
  double Opacity(const std::string& panel) { return d.Object(panel)["opacity"].get<double>(); }
  bool Shown(const std::string& panel) { return d.Object(panel)["shown"].get<bool>(); }
};

}  // namespace

TEST_F(SwitchTest, StartUpShowsOnlyTheOpaqueTitle) {
  const auto dump = d.Run("dump");
  EXPECT_EQ(dump["active"], "TITLE");
  int shownPanels = 0;
  for (const auto& o : dump["objects"]) {
    if (o.contains("opacity") && o["shown"].get<bool>()) {
      ++shownPanels;
      EXPECT_EQ(o["path"], "TITLE");
      EXPECT_EQ(o["opacity"], 1.0);
    }
  }
  EXPECT_EQ(shownPanels, 1);
}

TEST(SwitchStartUp, HidesWhateverTheStoredSceneShowed) {
  scene::App app;
  for (const auto& root : app.scene().roots()) root->SetActive(true);
  app.scene().FindPanel("TITLE")->SetActive(false);
  app.Boot();
  for (const auto& root : app.scene().roots()) {
    if (root->GetComponent<engine::ScreenPanel>() == nullptr) continue;
    EXPECT_EQ(root->activeSelf(), root->name() == "TITLE") << root->name();
  }
  EXPECT_EQ(app.wiring().framework.activeCanvasManager->GetActiveCanvas()->name(), "TITLE");
  EXPECT_TRUE(app.wiring().framework.allButtonsEnabler->disabledTriggers().empty());
}

TEST_F(SwitchTest, PassesThroughFadingOutAndFadingInOnTime) {
  switcher().Switch(GameEnum::Canvas::SCORE_VIEW);
  // Fading out: the old panel is still the active one, the target still hidden.
  EXPECT_EQ(d.Active(), "TITLE");
  EXPECT_FALSE(Shown("SCORE_VIEW"));
  EXPECT_FALSE(d.Enabled("TITLE/QUIZ_MODE"));
  d.Run("frames 6");
  EXPECT_NEAR(Opacity("TITLE"), 0.6, 1e-4);
  d.Run("frames 8");  // 14 frames: one short of switchFadeTime
  EXPECT_TRUE(Shown("TITLE"));
  EXPECT_EQ(d.Active(), "TITLE");
  d.Run("frames 1");  // 0.25 s: the second step ran in this frame
  EXPECT_FALSE(Shown("TITLE"));
  EXPECT_TRUE(Shown("SCORE_VIEW"));
  EXPECT_EQ(Opacity("SCORE_VIEW"), 0.0);
  EXPECT_EQ(d.Active(), "SCORE_VIEW");
  EXPECT_TRUE(d.Enabled("TITLE/QUIZ_MODE"));  // re-enabled, though its panel is hidden now
  d.Run("frames 6");
  EXPECT_NEAR(Opacity("SCORE_VIEW"), 0.4, 1e-4);
  d.Run("frames 9");
  EXPECT_EQ(Opacity("SCORE_VIEW"), 1.0);
}

TEST_F(SwitchTest, BlocksTheOldPanelDuringTheFadeOutOnly) {
  switcher().Switch(GameEnum::Canvas::TITLE);  // to the panel already shown
  d.Run("sounds");
  EXPECT_FALSE(d.Click("TITLE/LESSON_MODE"));
  EXPECT_EQ(d.Run("sounds")["sounds"].size(), 0u);
  d.Wait(0.25);
  // Hidden, shown again at opacity 0 and fading in: its buttons are live at once.
  EXPECT_TRUE(Shown("TITLE"));
  EXPECT_LT(Opacity("TITLE"), 0.1);
  EXPECT_TRUE(d.Click("TITLE/LESSON_MODE"));
  EXPECT_EQ(d.Run("sounds")["sounds"].size(), 1u);
}

TEST_F(SwitchTest, ATriggerAScreenDisabledStaysDisabled) {
  d.app().scene().FindPath("TITLE/OTHER_APP")->GetComponent<engine::PointerTrigger>()->enabled = false;
  for (int i = 0; i < 3; ++i) {
    switcher().Switch(GameEnum::Canvas::TITLE);
    d.Wait(0.6);
  }
  EXPECT_FALSE(d.Enabled("TITLE/OTHER_APP"));
  EXPECT_TRUE(d.Enabled("TITLE/SHARE"));
  EXPECT_FALSE(d.Click("TITLE/OTHER_APP"));
}

TEST_F(SwitchTest, ASecondSwitchDuringTheFadeInTakesOver) {
  switcher().Switch(GameEnum::Canvas::TITLE);
  d.Run("frames 20");  // 5 frames into the fade-in
  const double fadingIn = Opacity("TITLE");
  EXPECT_GT(fadingIn, 0.0);
  EXPECT_LT(fadingIn, 1.0);
  switcher().Switch(GameEnum::Canvas::SCORE_VIEW);
  EXPECT_EQ(Opacity("TITLE"), 1.0);  // the new switch starts from opaque
  d.Run("frames 3");
  EXPECT_LT(Opacity("TITLE"), 1.0);  // and the newer fade, not the old fade-in, decides
  EXPECT_NEAR(Opacity("TITLE"), 0.8, 1e-4);
  d.Run("frames 12");
  EXPECT_FALSE(Shown("TITLE"));
  EXPECT_EQ(d.Active(), "SCORE_VIEW");
  d.Wait(0.5);
  EXPECT_EQ(Opacity("SCORE_VIEW"), 1.0);
  EXPECT_FALSE(Shown("TITLE"));
}

TEST_F(SwitchTest, RegistryListsThePanelsInEnumerationOrder) {
  const AllCanvasManager& registry = *d.app().wiring().framework.allCanvasManager;
  const auto all = registry.getAllCanvas();
  ASSERT_EQ(all.size(), static_cast<std::size_t>(GameEnum::CanvasCount));
  for (int i = 0; i < GameEnum::CanvasCount; ++i) {
    EXPECT_EQ(all[static_cast<std::size_t>(i)]->name(), Util::ToName(static_cast<GameEnum::Canvas>(i)));
  }
  EXPECT_EQ(registry.GetCanvas(static_cast<GameEnum::Canvas>(GameEnum::CanvasCount)), nullptr);
  auto first = registry.getAllCanvas();
  first[0] = nullptr;  // the caller owns its copy
  EXPECT_NE(registry.getAllCanvas()[0], nullptr);
}
