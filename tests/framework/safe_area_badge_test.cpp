#include <gtest/gtest.h>

#include "app_core/cli.h"
#include "support/driver.h"

using testing_support::Driver;

namespace {

Driver WithScreen(int w, int h, engine::Rect safe) {
  app_core::Options o = Driver::DefaultOptions();
  o.screen.width = w;
  o.screen.height = h;
  o.screen.safeArea = safe;
  return Driver(o);
}

Driver At(const std::string& now) {
  app_core::Options o = Driver::DefaultOptions();
  engine::LocalTime t;
  EXPECT_TRUE(app_core::ParseLocalTime(now, t));
  o.now = t;
  return Driver(o);
}

}  // namespace

TEST(SafeArea, OffsetsAreTheMarginsInScreenPixels) {
  struct Case {
    int w, h;
    engine::Rect safe;
    std::vector<double> min, max;
  };
  const Case cases[] = {
      {1080, 1920, {0, 0, 1080, 1920}, {0, 0}, {0, 0}},
      {1080, 2280, {0, 0, 1080, 2200}, {0, 0}, {0, -80}},
      {1080, 1920, {30, 40, 1000, 1820}, {30, 40}, {-50, -60}},
  };
  for (const Case& c : cases) {
    Driver d = WithScreen(c.w, c.h, c.safe);
    for (const char* panel : {"TITLE", "SCORE_VIEW", "ABOUT_APP"}) {
      const auto rect = d.Object(std::string(panel) + "/SafeArea")["rect"];
      EXPECT_EQ(rect["offsetMin"], nlohmann::json(c.min)) << panel << " " << c.h;
      EXPECT_EQ(rect["offsetMax"], nlohmann::json(c.max)) << panel << " " << c.h;
    }
  }
}

TEST(SafeArea, ContentStaysInsideTheSafeArea) {
  // A notch band of 100 px at the top: the safe area's top edge is 100 px down.
  Driver d = WithScreen(1080, 2340, {0, 0, 1080, 2240});
  const auto area = d.Object("TITLE/SafeArea")["screenRect"];
  EXPECT_EQ(area, nlohmann::json({0.0, 100.0, 1080.0, 2240.0}));
  const auto button = d.Object("TITLE/LESSON_MODE")["screenRect"];
  EXPECT_GE(button[1].get<double>(), 100.0);
}

TEST(NewBadge, ShowsUntilAndIncludingTheLimit) {
  EXPECT_EQ(At("2019-10-31T12:00:00").Text("TITLE/NewText"), "NEW！");
  EXPECT_EQ(At("2019-11-01T00:00:00").Text("TITLE/NewText"), "NEW！");
  EXPECT_EQ(At("2019-11-01T00:00:01").Text("TITLE/NewText"), "");
  EXPECT_EQ(At("2026-12-23T09:00:00").Text("TITLE/NewText"), "");
}

TEST(NewBadge, IsDecidedOnceAtStart) {
  Driver d = At("2019-10-31T23:59:59");
  d.Wait(5.0);
  EXPECT_EQ(d.Text("TITLE/NewText"), "NEW！");
}
