#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui.h"
#include "scene/routes.h"
#include "support/driver.h"

namespace {

using testing_support::Driver;

// Every panel the scene builds has a route, and no route names a panel it lacks.
TEST(Routes, CoverEveryPanelOfTheScene) {
  Driver d;
  std::set<std::string> panels;
  for (const auto& root : d.app().scene().roots()) {
    if (root->GetComponent<engine::ScreenPanel>() != nullptr) panels.insert(root->name());
  }
  std::set<std::string> routed;
  for (const scene::RouteStep& step : scene::Routes()) {
    EXPECT_TRUE(routed.insert(step.name).second) << step.name << " has two routes";
  }
  EXPECT_EQ(routed, panels);
}

// Each route, clicked in a fresh app, shows its panel alone; its back button returns to
// the panel it came from, and the driver hands the same table to scripts.
TEST(Routes, LeadToTheirPanelAndBack) {
  const nlohmann::json listed = Driver().Run("routes")["routes"];
  ASSERT_EQ(listed.size(), scene::Routes().size());
  for (std::size_t i = 0; i < scene::Routes().size(); ++i) {
    const scene::RouteStep& step = scene::Routes()[i];
    SCOPED_TRACE(step.name);
    Driver d;
    const std::vector<std::string> clicks = scene::ClicksTo(step.panel);
    for (const std::string& click : clicks) {
      EXPECT_TRUE(d.Click(click)) << click;
      d.Wait(1.0);
    }
    EXPECT_EQ(d.Active(), step.name);
    int shown = 0;
    for (const auto& root : d.app().scene().roots()) {
      shown += root->GetComponent<engine::ScreenPanel>() != nullptr && root->activeSelf();
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(listed[i]["panel"], step.name);
    EXPECT_EQ(listed[i]["clicks"], nlohmann::json(clicks));
    if (step.button.empty()) {
      EXPECT_TRUE(clicks.empty()) << "only the title is shown at start";
      EXPECT_TRUE(listed[i]["back"].is_null());
      continue;
    }
    EXPECT_EQ(clicks.back(), step.button);
    EXPECT_EQ(listed[i]["back"], step.back);
    EXPECT_TRUE(d.Click(step.back)) << step.back;
    d.Wait(1.0);
    EXPECT_EQ(d.Active(), step.fromName);
  }
}

}  // namespace
