/*
 * Checks how buttons look and sound through a press and a release. A Driver takes text commands
 * that name a button by path and returns scene state as JSON, which is compared with the pressed
 * and resting values held in constants. Each test that uses a Driver makes its own, so no press or
 * sound carries over. The answer-button test instead builds a bare scene and calls its animator
 * directly.
 */
#include <gtest/gtest.h>

#include "framework/button_feedback.h"
#include "scene/ui_kit.h"
#include "scene/wiring.h"
#include "support/driver.h"

using testing_support::Driver;

namespace {

nlohmann::json Gradient(Driver& d, const std::string& button) { return d.Object(button + "/GradationUp")["gradient"]; }
nlohmann::json Under(Driver& d, const std::string& button) { return d.Object(button + "/GradationDown")["tint"]; }

// Lists of pairs that begin with a string become JSON objects, plain number lists become arrays.
// The comparison is exact, so the digits must be those the Driver reports.
const nlohmann::json kPressedGradient = {
    {"color1", {0.0, 0.0, 0.0, 1.0}}, {"color2", {0.9882353, 0.32156864, 0.3254902, 1.0}}, {"offset", 0.0}};
const nlohmann::json kRestingGradient = {
    {"color1", {0.0, 0.0, 0.0, 0.0}}, {"color2", {1.0, 1.0, 1.0, 1.0}}, {"offset", 0.7}};
// The same red as the gradient's second colour, at about a quarter of its opacity.
const nlohmann::json kPressedUnder = {0.9882353, 0.32156864, 0.3254902, 0.2509804};
const nlohmann::json kRestingUnder = {0.0, 0.0, 0.0, 0.0};

}  // namespace

TEST(ButtonFeedback, PressedLookThenRestingLookThenClickSound) {
  Driver d;
  const std::string b = "TITLE/SHARE";
  d.Run("press " + b);
  EXPECT_EQ(Gradient(d, b), kPressedGradient);
  EXPECT_EQ(Under(d, b), kPressedUnder);
  EXPECT_EQ(d.Run("sounds")["sounds"].size(), 0u);  // no sound on the press alone
  d.Run("release " + b);
  EXPECT_EQ(Gradient(d, b), kRestingGradient);
  EXPECT_EQ(Under(d, b), kRestingUnder);
  const auto sounds = d.Run("sounds")["sounds"];
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0]["clip"], "click");
}

TEST(ButtonFeedback, ReleasedAwayRestoresTheLookWithoutSound) {
  Driver d;
  d.Run("press TITLE/QUIZ_MODE");
  d.Run("release-outside TITLE/QUIZ_MODE");
  EXPECT_EQ(Gradient(d, "TITLE/QUIZ_MODE"), kRestingGradient);
  EXPECT_EQ(d.Run("sounds")["sounds"].size(), 0u);
}

TEST(ButtonFeedback, NoFeedbackWhileASwitchBlocksTheButtons) {
  Driver d;
  // Switching to the title screen itself is enough to block input: the press is not delivered, so
  // neither layer may leave its resting look.
  d.app().wiring().framework.canvasSwitcher->Switch(Util::GameEnum::Canvas::TITLE);
  EXPECT_FALSE(d.Run("press TITLE/QUIZ_MODE")["delivered"].get<bool>());
  EXPECT_EQ(Gradient(d, "TITLE/QUIZ_MODE"), kRestingGradient);
  EXPECT_EQ(Under(d, "TITLE/QUIZ_MODE"), kRestingUnder);
}

TEST(ButtonFeedback, OneAnimatorChangesOnlyThePressedButton) {
  Driver d;
  // The animator is shared, so it has to change the layers of the pressed button and leave its
  // neighbours alone.
  d.Run("press TITLE/LESSON_MODE");
  EXPECT_EQ(Gradient(d, "TITLE/LESSON_MODE"), kPressedGradient);
  EXPECT_EQ(Gradient(d, "TITLE/QUIZ_MODE"), kRestingGradient);
  EXPECT_EQ(Under(d, "TITLE/QUIZ_MODE"), kRestingUnder);
}

TEST(ButtonFeedback, AnimatorFieldsChangedAtRunTimeApplyAtTheNextPress) {
  Driver d;
  // The pressed offset is otherwise 0, so 0.5 shows that the field is read at the press and not
  // fixed when the button was wired.
  d.app().wiring().framework.buttonAnimator->gradationOffsetDown = 0.5f;
  d.Run("press TITLE/SHARE");
  EXPECT_EQ(Gradient(d, "TITLE/SHARE")["offset"], 0.5);
}

TEST(ButtonFeedback, AnswerButtonTintWhilePressed) {
  engine::Scene scene;
  engine::GameObject& panel = scene.AddPanel("P");
  UtilAnswerButtonAnimator& animator = panel.AddComponent<UtilAnswerButtonAnimator>();
  engine::GameObject& a =
      scene::AddAnswerButton(panel, "ANSWER1", scene::Box{0, 0, 100, 100}, {nullptr, &animator, nullptr});
  engine::GameObject& b =
      scene::AddAnswerButton(panel, "ANSWER2", scene::Box{0, 0, 100, 100}, {nullptr, &animator, nullptr});
  auto tint = [](engine::GameObject& button) {
    return button.Find("BackgroundImage")->GetComponent<engine::Picture>()->tint;
  };
  animator.OnPointerDown(&a);
  EXPECT_EQ(tint(a), engine::Color(Util::GameColor::TRANSPARENT_CHINESE_RED));
  EXPECT_EQ(tint(b), Util::GameColor::TRANSPARENT);
  animator.OnPointerUp(&a);
  EXPECT_EQ(tint(a), Util::GameColor::TRANSPARENT);
}

TEST(ButtonFeedback, AButtonWithoutItsLayersLogsAnErrorAndGoesOn) {
  Driver d;
  engine::GameObject* share = d.app().scene().FindPath("TITLE/SHARE");
  // Added beside SHARE, so its path is TITLE/Bare; it gets the trigger and the event wiring but
  // neither gradation layer.
  auto& bare = share->parent()->AddChild("Bare");
  scene::Place(bare, scene::Box{0, 0, 10, 10});
  bare.AddComponent<engine::PointerTrigger>();
  auto& event = bare.AddComponent<Util::UtilButtonEvent>();
  event.utilButtonAnimator = d.app().wiring().framework.buttonAnimator;
  event.utilButtonSEPlayer = d.app().wiring().framework.buttonSEPlayer;
  // Reading empties the log, so the two entries counted below come from the click alone.
  d.Run("log");
  EXPECT_TRUE(d.Click("TITLE/Bare"));
  const auto log = d.Run("log")["log"];
  ASSERT_EQ(log.size(), 2u);  // press and release both failed to find the layers
  EXPECT_EQ(log[0]["level"], "error");
  EXPECT_EQ(d.Run("sounds")["sounds"].size(), 1u);  // the click still played
}
