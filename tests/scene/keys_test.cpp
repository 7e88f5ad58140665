#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/ui.h"
#include "quiz/quiz_driver.h"
#include "scene/keys.h"
#include "scene/routes.h"
#include "scene/wiring.h"
#include "support/driver.h"

namespace {

using testing_support::Driver;
using testing_support::QuizDriver;

// The keys that press a button; tab and shift+tab move the focus instead.
const std::vector<std::string> kKeys = {"escape", "backspace", "left", "right", "up", "down",
                                        "return", "space",     "1",    "2",     "3",  "4"};

// A panel, the clicks that lead a fresh app there, and the button each key presses on it
// (keys left out press nothing); `refused`, the keys whose button is there but hidden or
// disabled in this state, so that the key names it and delivers nothing.
struct Screen {
  std::string panel;
  std::vector<std::string> clicks;
  std::map<std::string, std::string> keys;
  std::map<std::string, std::string> refused = {};
};

// The buttons each panel's keys press, and the clicks past the panel's route that put it
// where every key leads somewhere; the panels come from the route table, so a panel
// added there without its keys here fails.
std::vector<Screen> Screens() {
  const std::map<std::string, std::string> paragraphKeys = {{"escape", "BACK_SELECT_CHAPTER"},
                                                            {"backspace", "BACK_SELECT_CHAPTER"},
                                                            {"return", "START_LESSON"},
                                                            {"space", "START_LESSON"}};
  std::map<std::string, Screen> byPanel = {
      {"TITLE",
       {"", {}, {{"1", "LESSON_MODE"}, {"2", "QUIZ_MODE"}, {"3", "SCORE_VIEW_MODE"}, {"4", "ABOUT_APP_MODE"}}}},
      {"SELECT_LESSON_CHAPTER", {"", {}, {{"escape", "BACK_TITLE"}, {"backspace", "BACK_TITLE"}}}},
      // The second page, so that both page keys lead somewhere.
      {"LESSON_CONTENT",
       {"",
        {"LESSON_CONTENT/FOLLOWING"},
        {{"escape", "BACK_SELECT_PARAGRAPH"},
         {"backspace", "BACK_SELECT_PARAGRAPH"},
         {"left", "PREVIOUS"},
         {"right", "FOLLOWING"},
         {"return", "FOLLOWING"},
         {"space", "FOLLOWING"}}}},
      {"LESSON_TEST",
       {"",
        {},
        {{"escape", "BACK_SELECT_PARAGRAPH"},
         {"backspace", "BACK_SELECT_PARAGRAPH"},
         {"left", "PREVIOUS"},
         {"right", "FOLLOWING"},
         {"return", "FOLLOWING"},
         {"1", "ANSWER1"},
         {"2", "ANSWER2"},
         {"3", "ANSWER3"},
         {"4", "ANSWER4"}}}},
      {"SELECT_QUIZ_TYPE",
       {"",
        {},
        {{"escape", "BACK_TITLE"},
         {"backspace", "BACK_TITLE"},
         {"1", "FAN_FU_SCORE"},
         {"2", "FAN_FU"},
         {"3", "FU"},
         {"4", "SCORE"}}}},
      {"QUIZ_CONTENT",
       {"",
        {},
        {{"escape", "BACK_SELECT_QUIZ"},
         {"backspace", "BACK_SELECT_QUIZ"},
         {"return", "NEXT_QUIZ"},
         {"space", "SHOW_ANSWER"},
         {"1", "ANSWER1"},
         {"2", "ANSWER2"},
         {"3", "ANSWER3"},
         {"4", "ANSWER4"}}}},
      // At 2翻, so that both han keys lead somewhere.
      {"SCORE_VIEW",
       {"",
        {"SCORE_VIEW/FAN_UP"},
        {{"escape", "BACK_TITLE"},
         {"backspace", "BACK_TITLE"},
         {"left", "FU_DOWN"},
         {"right", "FU_UP"},
         {"up", "FAN_UP"},
         {"down", "FAN_DOWN"}}}},
      // The second about page, so that both page keys lead somewhere.
      {"ABOUT_APP",
       {"",
        {"ABOUT_APP/FOLLOWING"},
        {{"escape", "BACK_TITLE"},
         {"backspace", "BACK_TITLE"},
         {"left", "PREVIOUS"},
         {"right", "FOLLOWING"},
         {"return", "FOLLOWING"},
         {"space", "FOLLOWING"}}}},
      {"DRILL_MENU",
       {"",
        {},
        {{"escape", "BACK_TITLE"},
         {"backspace", "BACK_TITLE"},
         {"return", "START_DRILL"},
         {"space", "START_DRILL"},
         {"1", "DRILL_FU"},
         {"2", "DRILL_HAN"},
         {"3", "DRILL_POINTS"},
         {"4", "DRILL_TABLE"}}}},
      // A hand still to answer: the next hand waits for its answer.
      {"DRILL_CONTENT",
       {"",
        {},
        {{"escape", "BACK_DRILL_MENU"},
         {"backspace", "BACK_DRILL_MENU"},
         {"space", "SHOW_DRILL_ANSWER"},
         {"1", "DRILL_ANSWER1"},
         {"2", "DRILL_ANSWER2"},
         {"3", "DRILL_ANSWER3"},
         {"4", "DRILL_ANSWER4"}},
        {{"return", "NEXT_HAND"}}}},
      {"DRILL_SUMMARY",
       {"",
        {},
        {{"escape", "BACK_DRILL_MENU"},
         {"backspace", "BACK_DRILL_MENU"},
         {"return", "NEXT_ROUND"},
         {"space", "NEXT_ROUND"}}}},
      {"STATS_VIEW", {"", {}, {{"escape", "BACK_TITLE"}, {"backspace", "BACK_TITLE"}}}},
  };
  std::vector<Screen> screens;
  for (const scene::RouteStep& step : scene::Routes()) {
    // Every chapter's paragraph menu has the same keys.
    if (step.fromName == "SELECT_LESSON_CHAPTER") byPanel.emplace(step.name, Screen{"", {}, paragraphKeys});
    const auto known = byPanel.find(step.name);
    if (known == byPanel.end()) {
      ADD_FAILURE() << step.name << " has no keys stated";
      continue;
    }
    Screen screen = known->second;
    screen.panel = step.name;
    std::vector<std::string> clicks = scene::ClicksTo(step.panel);
    clicks.insert(clicks.end(), screen.clicks.begin(), screen.clicks.end());
    screen.clicks = std::move(clicks);
    screens.push_back(std::move(screen));
  }
  // The drill's hand once given up: its choices are gone and Return goes on.
  std::vector<std::string> answered = scene::ClicksTo(Util::GameEnum::Canvas::DRILL_CONTENT);
  answered.push_back("DRILL_CONTENT/SHOW_DRILL_ANSWER");
  screens.push_back({"DRILL_CONTENT",
                     answered,
                     {{"escape", "BACK_DRILL_MENU"}, {"backspace", "BACK_DRILL_MENU"}, {"return", "NEXT_HAND"}},
                     {{"space", "SHOW_DRILL_ANSWER"},
                      {"1", "DRILL_ANSWER1"},
                      {"2", "DRILL_ANSWER2"},
                      {"3", "DRILL_ANSWER3"},
                      {"4", "DRILL_ANSWER4"}}});
  return screens;
}

void Reach(Driver& d, const Screen& screen) {
  for (const std::string& click : screen.clicks) {
    EXPECT_TRUE(d.Click(click)) << click;
    d.Wait(1.0);
  }
  ASSERT_EQ(d.Active(), screen.panel);
}

// What a press left behind: the position state, the panel shown, the sounds and the
// outside calls.
nlohmann::json Outcome(Driver& d) {
  d.Wait(1.5);  // past a fade or an answer mark
  return nlohmann::json{{"state", d.State()}, {"sounds", d.Run("sounds")}, {"platform", d.Run("platform")}};
}

TEST(Keys, EveryScreenPressesItsButtonsExactlyAsAClickWould) {
  const std::vector<Screen> screens = Screens();
  for (const Screen& screen : screens) {
    for (const std::string& key : kKeys) {
      SCOPED_TRACE(screen.panel + " key " + key);
      Driver byKey;
      Reach(byKey, screen);
      byKey.Run("sounds");
      const nlohmann::json answer = byKey.Run("key " + key);
      if (const auto refused = screen.refused.find(key); refused != screen.refused.end()) {
        ASSERT_TRUE(answer["target"].is_string()) << answer;
        EXPECT_TRUE(answer["target"].get<std::string>().ends_with("/" + refused->second)) << answer;
        EXPECT_FALSE(answer["delivered"].get<bool>());
        EXPECT_EQ(byKey.Run("sounds")["sounds"].size(), 0u);
        continue;
      }
      const auto expected = screen.keys.find(key);
      if (expected == screen.keys.end()) {
        EXPECT_EQ(answer, (nlohmann::json{{"ok", true}, {"delivered", false}, {"target", nullptr}}));
        EXPECT_EQ(byKey.Active(), screen.panel);
        continue;
      }
      ASSERT_TRUE(answer["target"].is_string()) << answer;
      const std::string target = answer["target"];
      EXPECT_TRUE(target.starts_with(screen.panel + "/") && target.ends_with("/" + expected->second)) << target;
      EXPECT_TRUE(answer["delivered"].get<bool>());

      Driver byClick;
      Reach(byClick, screen);
      byClick.Run("sounds");
      EXPECT_TRUE(byClick.Click(target));
      EXPECT_EQ(Outcome(byKey), Outcome(byClick));
    }
  }
}

TEST(Keys, AHiddenDisabledOrBlockedButtonTakesNoKey) {
  {
    SCOPED_TRACE("the last about page: its following button is blanked");
    Driver d;
    d.Click("TITLE/ABOUT_APP_MODE");
    d.Wait(1.0);
    for (int page = 1; page < 5; ++page) EXPECT_TRUE(d.Click("ABOUT_APP/FOLLOWING"));
    d.Run("sounds");
    for (const std::string key : {"right", "return", "space"}) {
      const auto answer = d.Run("key " + key);
      EXPECT_TRUE(answer["target"].get<std::string>().ends_with("/FOLLOWING")) << key;
      EXPECT_FALSE(answer["delivered"].get<bool>()) << key;
    }
    EXPECT_EQ(d.State()["aboutPage"], "ABOUT_APP5");
    EXPECT_EQ(d.Run("sounds")["sounds"].size(), 0u);
  }
  {
    SCOPED_TRACE("during a switch the panel fading out is blocked");
    Driver d;
    EXPECT_TRUE(d.Run("key 3")["delivered"].get<bool>());
    d.Wait(0.1);
    EXPECT_FALSE(d.Run("key 1")["delivered"].get<bool>());
    d.Wait(1.0);
    EXPECT_EQ(d.Active(), "SCORE_VIEW");
  }
  {
    SCOPED_TRACE("while an answer mark shows, the other answers are blocked");
    QuizDriver d;
    d.OpenMenu();
    d.Choose("FAN_FU_SCORE");
    // The answer buttons are ANSWER1 to ANSWER4, pressed by the keys 1 to 4.
    EXPECT_TRUE(d.Run("key " + std::string(1, d.WrongButton().back()))["delivered"].get<bool>());
    d.Run("sounds");
    const std::string right = d.RightButton();
    EXPECT_FALSE(d.Run("key " + std::string(1, right.back()))["delivered"].get<bool>());
    EXPECT_FALSE(d.Run("key return")["delivered"].get<bool>());
    EXPECT_EQ(d.Run("sounds")["sounds"].size(), 0u);
    d.Wait(1.0);
    EXPECT_EQ(d.Progress(), Util::GameEnum::QuizProgress::FAN);
    EXPECT_TRUE(d.Run("key " + std::string(1, right.back()))["delivered"].get<bool>());
    d.Wait(1.0);
    EXPECT_EQ(d.Progress(), Util::GameEnum::QuizProgress::FU);
  }
}

TEST(Keys, AHeldKeyShowsThePressedLookAndClicksOnRelease) {
  Driver d;
  d.Click("TITLE/LESSON_MODE");
  d.Wait(1.0);
  d.Click("SELECT_LESSON_CHAPTER/SELECT_CHAPTER1");
  d.Wait(1.0);
  d.Run("sounds");
  const scene::Wiring& wiring = d.app().wiring();
  scene::KeyPresser keys(*wiring.framework.activeCanvasManager);
  const std::string back = "SELECT_CHAPTER1_PARAGRAPH/BACK_SELECT_CHAPTER/GradationUp";
  const nlohmann::json resting = d.Object(back)["gradient"];

  ASSERT_TRUE(keys.Down(scene::Key::Escape));
  EXPECT_NE(d.Object(back)["gradient"], resting) << "pressed look while the key is down";
  EXPECT_FALSE(keys.Down(scene::Key::Return)) << "a second key while one is held";
  EXPECT_FALSE(keys.Up(scene::Key::Return));
  EXPECT_EQ(d.Run("sounds")["sounds"].size(), 0u) << "no click before the release";

  EXPECT_TRUE(keys.Up(scene::Key::Escape));
  EXPECT_EQ(d.Object(back)["gradient"], resting);
  const auto sounds = d.Run("sounds")["sounds"];
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0]["clip"], "click");
  d.Wait(1.0);
  EXPECT_EQ(d.Active(), "SELECT_LESSON_CHAPTER");

  // A key that loses the window between down and up gives no click.
  ASSERT_TRUE(keys.Down(scene::Key::Escape));
  keys.Cancel();
  EXPECT_EQ(d.Object("SELECT_LESSON_CHAPTER/BACK_TITLE/GradationUp")["gradient"], resting);
  EXPECT_FALSE(keys.Up(scene::Key::Escape));
  d.Wait(1.0);
  EXPECT_EQ(d.Active(), "SELECT_LESSON_CHAPTER");
  EXPECT_EQ(d.Run("sounds")["sounds"].size(), 0u);
}

TEST(Keys, TheDriverNamesKeysAndEscapeClosesAnInterstitial) {
  Driver d;
  for (const std::string bad : {"key", "key enter", "key 5", "key Escape", "key 1 2"}) {
    const auto answer = d.Run(bad, true);
    EXPECT_TRUE(answer.contains("error")) << bad << " -> " << answer;
  }
  EXPECT_EQ(d.Active(), "TITLE");

  QuizDriver q;
  q.OpenMenu();
  q.Choose("SCORE");
  for (int i = 0; i < 4; ++i) q.FinishAndNext();
  q.Wait(0.5);
  q.FinishAndNext();  // the fifth: the interstitial shows
  ASSERT_EQ(q.Run("ads")["interstitials"][0]["state"], "shown");
  const int quiz = q.State()["quiz"];
  for (const std::string key : {"return", "space", "1", "backspace"}) {
    EXPECT_EQ(q.Run("key " + key), (nlohmann::json{{"ok", true}, {"delivered", false}, {"target", nullptr}})) << key;
  }
  EXPECT_EQ(q.State()["quiz"], quiz);
  EXPECT_EQ(q.Run("ads")["interstitials"][0]["state"], "shown");
  EXPECT_EQ(q.Run("key escape"), (nlohmann::json{{"ok", true}, {"delivered", false}, {"target", nullptr}}));
  EXPECT_EQ(q.Run("ads")["interstitials"][0]["state"], "closed");
  EXPECT_EQ(q.Active(), "QUIZ_CONTENT") << "the key that closed the ad went no further";
  EXPECT_TRUE(q.Run("key return")["delivered"].get<bool>());
}

// Space on a hand still to answer shows the answer and never moves on to the next hand;
// on a test question it does nothing at all.
TEST(Keys, SpaceNeverSkipsAnUnansweredHand) {
  QuizDriver q;
  q.OpenMenu();
  q.Choose("FAN_FU_SCORE");
  const int quiz = q.State()["quiz"];
  const auto shown = q.Run("key space");
  EXPECT_TRUE(shown["target"].get<std::string>().ends_with("/SHOW_ANSWER"));
  EXPECT_TRUE(shown["delivered"].get<bool>());
  q.Wait(1.5);
  EXPECT_EQ(q.Progress(), Util::GameEnum::QuizProgress::DONE);
  EXPECT_FALSE(q.Run("key space")["delivered"].get<bool>()) << "the answer is out: Space has nothing left to do";
  q.Wait(1.5);
  EXPECT_EQ(q.State()["quiz"], quiz);
  EXPECT_EQ(q.Active(), "QUIZ_CONTENT");
  EXPECT_TRUE(q.Run("key return")["delivered"].get<bool>()) << "Return still goes on";

  Driver t;
  for (const std::string click :
       {"TITLE/LESSON_MODE", "SELECT_LESSON_CHAPTER/SELECT_CHAPTER2", "SELECT_CHAPTER2_PARAGRAPH/SELECT_TEST"}) {
    t.Click(click);
    t.Wait(1.0);
  }
  const auto before = t.State();
  EXPECT_EQ(t.Run("key space"), (nlohmann::json{{"ok", true}, {"delivered", false}, {"target", nullptr}}));
  t.Wait(1.0);
  EXPECT_EQ(t.State(), before);
}

// The enabled buttons of the active panel in the order the reading layer lists them.
std::vector<std::string> ReadButtons(Driver& d) {
  std::vector<std::string> buttons;
  const std::string prefix = d.Active() + "/";
  const nlohmann::json reading = d.Run("reading");
  for (const auto& item : reading["items"]) {
    if (item["role"] == "button" && item["enabled"].get<bool>() &&
        item["path"].get<std::string>().starts_with(prefix)) {
      buttons.push_back(item["path"]);
    }
  }
  return buttons;
}

// Tab and Shift+Tab walk the buttons in reading order and wrap around, pressing nothing;
// Return and Space press the focused button; a new screen starts the walk again.
TEST(Keys, TabMovesTheFocusInReadingOrderAndReturnPressesIt) {
  Driver d;
  d.Wait(1.0);
  const std::vector<std::string> order = ReadButtons(d);
  ASSERT_GE(order.size(), 7u) << "the four modes and the three outside links";
  d.Run("sounds");
  for (std::size_t i = 0; i < order.size() + 1; ++i) {
    EXPECT_EQ(d.Run("key tab"),
              (nlohmann::json{{"ok", true}, {"delivered", false}, {"target", order[(i) % order.size()]}}))
        << "step " << i;
  }
  EXPECT_EQ(d.Run("key shift+tab")["target"], order.back()) << "back from the first wraps to the last";
  EXPECT_EQ(d.Run("key shift+tab")["target"], order[order.size() - 2]);
  EXPECT_EQ(d.Run("sounds")["sounds"].size(), 0u) << "moving the focus presses nothing";

  // Walk to the quiz button and press it with Space (on the title Space alone does nothing).
  while (!d.Run("key tab")["target"].get<std::string>().ends_with("/QUIZ_MODE")) {
  }
  const auto pressed = d.Run("key space");
  EXPECT_TRUE(pressed["target"].get<std::string>().ends_with("/QUIZ_MODE"));
  EXPECT_TRUE(pressed["delivered"].get<bool>());
  d.Wait(1.0);
  ASSERT_EQ(d.Active(), "SELECT_QUIZ_TYPE");

  // The focus stayed behind on the title: Return has its own meaning here again, and Tab
  // starts from this screen's first button.
  EXPECT_EQ(d.Run("key return")["target"], nullptr);
  EXPECT_EQ(d.Run("key tab")["target"], ReadButtons(d).front());
  EXPECT_TRUE(d.Run("key return")["delivered"].get<bool>());
  d.Wait(1.0);
  EXPECT_EQ(d.Active(), "QUIZ_CONTENT");
}

}  // namespace
