#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/hand_overlays.h"
#include "support/driver.h"
#include "support/frame.h"

namespace {

using testing_support::Driver;

nlohmann::json ItemAt(const nlohmann::json& reading, const std::string& pathEnd) {
  for (const auto& item : reading["items"]) {
    if (item["path"].is_string() && item["path"].get<std::string>().ends_with(pathEnd)) return item;
  }
  return nullptr;
}

// `reading` answers what a screen reader gets: the screen's heading, its texts, its
// buttons with whether they act, and its pictures by their text alternatives, in screen
// order; a blanked button is not offered, though the scene keeps it.
TEST(ReadingCommand, AnswersTheShownScreenAsAScreenReaderGetsIt) {
  Driver d;
  d.Click("TITLE/SCORE_VIEW_MODE");
  d.Wait(1.0);
  const nlohmann::json table = d.Run("reading");
  EXPECT_EQ(table["lang"], "ja");
  ASSERT_FALSE(table["items"].empty());
  EXPECT_EQ(table["items"][0],
            (nlohmann::json{{"role", "heading"}, {"text", "点数早見表"}, {"path", "SCORE_VIEW/SafeArea/Heading"}}));
  EXPECT_EQ(ItemAt(table, "/fanText"),
            (nlohmann::json{{"role", "text"}, {"text", "１翻"}, {"path", "SCORE_VIEW/SafeArea/fanText"}}));
  EXPECT_EQ(ItemAt(table, "/FAN_DOWN"), nullptr) << "the blank han step at 1翻";
  EXPECT_EQ(
      ItemAt(table, "/FAN_UP"),
      (nlohmann::json{{"role", "button"}, {"text", "＋"}, {"path", "SCORE_VIEW/SafeArea/FAN_UP"}, {"enabled", true}}));
  EXPECT_EQ(d.Object("SCORE_VIEW/FAN_DOWN")["trigger"], "disabled") << "the driver still lists it";

  // Mid-fade the buttons are offered but do not act; no text item carries `enabled`.
  d.Click("SCORE_VIEW/BACK_TITLE");
  d.Wait(0.1);
  const nlohmann::json fading = d.Run("reading");
  EXPECT_EQ(ItemAt(fading, "/FAN_UP")["enabled"], false);
  for (const auto& item : fading["items"]) {
    EXPECT_EQ(item.contains("enabled"), item["role"] == "button") << item;
  }

  // A lesson page: its title is the heading, its picture is read through its alternative.
  Driver lesson;
  for (const std::string click :
       {"TITLE/LESSON_MODE", "SELECT_LESSON_CHAPTER/SELECT_CHAPTER4", "SELECT_CHAPTER4_PARAGRAPH/START_LESSON"}) {
    lesson.Click(click);
    lesson.Wait(1.0);
  }
  const nlohmann::json page = lesson.Run("reading");
  EXPECT_EQ(ItemAt(page, "/titleText")["role"], "heading");
  const nlohmann::json picture = ItemAt(page, "/lessonImage");
  EXPECT_EQ(picture["role"], "picture");
  EXPECT_FALSE(picture.contains("enabled"));
  EXPECT_NE(picture["text"].get<std::string>().find("符"), std::string::npos);
  EXPECT_EQ(lesson.Run("reading extra", true), (nlohmann::json{{"error", "reading: extra argument; usage: reading"}}));
}

// The focus ring is drawn around the focused button, and nowhere without a focus.
TEST(FocusOverlay, RingsTheFocusedButtonOnly) {
  Driver d;
  d.Wait(1.0);
  scene::App& app = d.app();
  draw::FocusOverlay overlay(app.keyFocus(), app.scene());
  EXPECT_EQ(overlay.Signature(0.0), "");
  const std::string target = d.Run("key tab")["target"];
  const auto r = d.Object(target)["screenRect"];
  const double x = r[0], y = r[1], w = r[2], h = r[3];
  const std::string first = overlay.Signature(0.0);
  EXPECT_NE(first.find(target), std::string::npos);
  const engine::Screen& screen = app.scene().screen();
  test_support::Frame ring(screen.width, screen.height, [&](draw::Painter& p) { overlay.Draw(p, screen, 0.0); });
  ring.Keep("focus_ring");
  const auto edge = ring.At(x + w / 2, y - 9);  // just above the button
  const auto inside = ring.At(x + w / 2, y + h / 2);
  EXPECT_GT(edge.r, 200) << "the bright ring";
  EXPECT_EQ(inside.r + inside.g + inside.b, 0) << "the button itself is left to the scene";
  d.Run("key tab");
  EXPECT_NE(overlay.Signature(0.0), first);
  app.keyFocus().Clear();
  EXPECT_EQ(overlay.Signature(0.0), "");
}

}  // namespace
