#pragma once

#include <gtest/gtest.h>

#include <string>

#include "framework/game_enum.h"
#include "scene/wiring.h"
#include "support/driver.h"

namespace lesson_testing {

/// The real scene driven through the lesson mode's panels. The chapter menu is opened
/// by the switch itself, so the tests do not depend on the title screen.
class LessonFixture : public ::testing::Test {
 protected:
  /// Longer than a whole switch (fade-out, then fade-in).
  static constexpr double kSwitch = 0.6;

  void OpenChapterMenu() {
    d.app().wiring().framework.canvasSwitcher->Switch(Util::GameEnum::Canvas::SELECT_LESSON_CHAPTER);
    d.Wait(kSwitch);
    ASSERT_EQ(d.Active(), "SELECT_LESSON_CHAPTER");
  }
  /// Chapter menu, then chapter n's button.
  void OpenChapter(int n) {
    OpenChapterMenu();
    ASSERT_TRUE(d.Click("SELECT_LESSON_CHAPTER/SELECT_CHAPTER" + std::to_string(n)));
    d.Wait(kSwitch);
    ASSERT_EQ(d.Active(), "SELECT_CHAPTER" + std::to_string(n) + "_PARAGRAPH");
  }
  /// Chapter n, then one of its paragraph menu's buttons.
  void Enter(int n, const std::string& button) {
    OpenChapter(n);
    ASSERT_TRUE(d.Click("SELECT_CHAPTER" + std::to_string(n) + "_PARAGRAPH/" + button));
    d.Wait(kSwitch);
  }
  /// A click that must reach the button, followed by a full switch's wait.
  void ClickAndSettle(const std::string& path) {
    ASSERT_TRUE(d.Click(path)) << path;
    d.Wait(kSwitch);
  }

  std::string Lesson() { return d.State()["lesson"].get<std::string>(); }
  std::string Question() { return d.State()["test"].get<std::string>(); }
  std::string Chapter() { return d.State()["chapter"].get<std::string>(); }

  testing_support::Driver d;
};

}  // namespace lesson_testing
