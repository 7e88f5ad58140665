// The drill's screens as a learner uses them: every answer kept the moment it shows, the
// boxes rebuilt from what was kept, the menu's choices kept, the keypad, the round's end
// and its way into the lessons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drill/drill.h"
#include "engine/scene.h"
#include "progress/progress.h"
#include "scene/app.h"
#include "scene/concepts.h"
#include "scene/drill_parts.h"
#include "scene/wiring.h"
#include "support/driver.h"

namespace {

using testing_support::Driver;

const scene::DrillFacade& Facade(Driver& d) { return *d.app().wiring().drill.drillFacade; }

// Starts a round of `kind` from the menu, answering by `input`.
void StartFromMenu(Driver& d, const std::string& kind, const std::string& input = "INPUT_CHOICES") {
  d.Click("TITLE/DRILL_MODE");
  d.Wait(1.0);
  d.Click("DRILL_MENU/" + kind);
  d.Click("DRILL_MENU/" + input);
  d.Click("DRILL_MENU/START_DRILL");
  d.Wait(1.0);
  ASSERT_EQ(d.Active(), "DRILL_CONTENT");
}

std::string Button(int choice) { return "DRILL_CONTENT/DRILL_ANSWER" + std::to_string(choice + 1); }

TEST(Drill, EveryAnswerIsKeptTheMomentItShowsAndTheBoxesFollowTheKeptAnswers) {
  Driver d;
  StartFromMenu(d, "DRILL_FU");
  const progress::Store& store = d.app().Progress();
  for (int hand = 0; hand < 3; ++hand) {
    const nlohmann::json q = d.State()["drill"];
    const int right = q["correct"];
    const int wrong = (right + 1) % 4;
    // A wrong choice, then the right one: two answers, neither right the first time.
    const std::size_t before = store.Answers().size();
    ASSERT_TRUE(d.Click(Button(wrong)));
    ASSERT_EQ(store.Answers().size(), before + 1) << "kept before the mark is over";
    const progress::Answer& first = store.Answers().back();
    EXPECT_EQ(first.kind, "fu");
    EXPECT_FALSE(first.right);
    EXPECT_FALSE(first.firstTry);
    EXPECT_EQ(first.hand, q["hand"].get<std::string>());
    EXPECT_EQ(first.concepts, Facade(d).session()->Current().concepts);
    EXPECT_EQ(d.Text("DRILL_CONTENT/resultText"), Facade(d).session()->Current().choices[wrong].line);
    d.Wait(1.0);
    EXPECT_FALSE(d.Enabled(Button(wrong))) << "a choice answered wrong is not offered again";
    ASSERT_TRUE(d.Click(Button(right)));
    ASSERT_EQ(store.Answers().size(), before + 2);
    EXPECT_TRUE(store.Answers().back().right);
    EXPECT_FALSE(store.Answers().back().firstTry);
    EXPECT_TRUE(d.State()["drill"]["answered"].get<bool>());
    d.Wait(1.0);
    EXPECT_TRUE(d.Visible("DRILL_CONTENT/drillAnswerImage")) << "the explanation follows the right answer";
    EXPECT_FALSE(d.Visible("DRILL_CONTENT/DrillChoices"));
    ASSERT_TRUE(d.Click("DRILL_CONTENT/NEXT_HAND"));
  }
  // The boxes the drill deals by are those the kept answers give when replayed in order.
  drill::Scheduler replayed;
  for (const progress::Answer& a : store.Answers()) replayed.Record(a.concepts, a.firstTry);
  EXPECT_TRUE(replayed == Facade(d).scheduler());
  EXPECT_FALSE(replayed.InReview().empty());

  // A new round starts from the kept answers, not from empty boxes.
  d.Click("DRILL_CONTENT/BACK_DRILL_MENU");
  d.Wait(1.0);
  d.Click("DRILL_MENU/START_DRILL");
  d.Wait(1.0);
  EXPECT_TRUE(replayed == Facade(d).scheduler());
}

TEST(Drill, AHandGivenUpCountsAsWrongAndShowsTheExplanation) {
  Driver d;
  StartFromMenu(d, "DRILL_POINTS");
  ASSERT_TRUE(d.Click("DRILL_CONTENT/SHOW_DRILL_ANSWER"));
  const auto& answers = d.app().Progress().Answers();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].right);
  EXPECT_EQ(answers[0].kind, "points");
  EXPECT_TRUE(d.Visible("DRILL_CONTENT/drillAnswerImage"));
  EXPECT_EQ(d.Object("DRILL_CONTENT/drillAnswerImage")["picture"], "drill/1");
  EXPECT_FALSE(d.Enabled("DRILL_CONTENT/SHOW_DRILL_ANSWER"));
  EXPECT_EQ(d.Text("DRILL_CONTENT/SHOW_DRILL_ANSWER/Text"), "") << "a button that cannot act is blanked";
  EXPECT_TRUE(d.Enabled("DRILL_CONTENT/NEXT_HAND"));
}

TEST(Drill, TheKeypadTypesTheFigureAndNamesAKnownMistake) {
  Driver d;
  StartFromMenu(d, "DRILL_FU", "INPUT_KEYPAD");
  EXPECT_FALSE(d.Visible("DRILL_CONTENT/DRILL_ANSWER1"));
  EXPECT_FALSE(d.Enabled("DRILL_CONTENT/KEY_SLASH")) << "no split for a fu";
  const progress::Store& store = d.app().Progress();
  auto type = [&](const std::string& figure) {
    for (char c : figure) ASSERT_TRUE(d.Click(std::string("DRILL_CONTENT/KEY_") + c)) << c;
  };

  // Enter on nothing typed is refused with its line and counts as nothing.
  ASSERT_TRUE(d.Click("DRILL_CONTENT/KEY_ENTER"));
  EXPECT_TRUE(store.Answers().empty());
  EXPECT_FALSE(d.Text("DRILL_CONTENT/resultText").empty());

  const drill::Question& q = Facade(d).session()->Current();
  const drill::Choice mistake = q.choices[static_cast<std::size_t>((q.correct + 1) % 4)];
  ASSERT_TRUE(mistake.mistake.has_value());
  type(mistake.typed + "9");
  ASSERT_TRUE(d.Click("DRILL_CONTENT/KEY_DELETE"));
  EXPECT_EQ(Facade(d).typed(), mistake.typed);
  EXPECT_NE(d.Text("DRILL_CONTENT/typedText").find(mistake.typed), std::string::npos);
  ASSERT_TRUE(d.Click("DRILL_CONTENT/KEY_ENTER"));
  ASSERT_EQ(store.Answers().size(), 1u);
  EXPECT_FALSE(store.Answers()[0].right);
  EXPECT_EQ(d.Text("DRILL_CONTENT/resultText"), mistake.line);
  EXPECT_EQ(Facade(d).typed(), "") << "a wrong figure is cleared for the next try";

  type(q.answerText);
  ASSERT_TRUE(d.Click("DRILL_CONTENT/KEY_ENTER"));
  ASSERT_EQ(store.Answers().size(), 2u);
  EXPECT_TRUE(store.Answers()[1].right);
  EXPECT_TRUE(d.Visible("DRILL_CONTENT/drillAnswerImage"));
  EXPECT_FALSE(d.Visible("DRILL_CONTENT/DrillKeypad"));
}

TEST(Drill, ARoundOfTenEndsOnItsSummaryWhoseConceptsOpenTheirLessons) {
  Driver d;
  StartFromMenu(d, "DRILL_HAN");
  for (int hand = 0; hand < 10; ++hand) {
    EXPECT_EQ(d.Active(), "DRILL_CONTENT");
    d.Wait(2.0);  // with the second after the deal, three seconds a hand on the virtual clock
    // The first hand given up, the others answered right.
    if (hand == 0) {
      ASSERT_TRUE(d.Click("DRILL_CONTENT/SHOW_DRILL_ANSWER"));
    } else {
      ASSERT_TRUE(d.Click(Button(d.State()["drill"]["correct"])));
      d.Wait(1.0);
    }
    ASSERT_TRUE(d.Click("DRILL_CONTENT/NEXT_HAND"));
    d.Wait(1.0);
  }
  ASSERT_EQ(d.Active(), "DRILL_SUMMARY");
  EXPECT_EQ(d.Text("DRILL_SUMMARY/rightText"), "１回目で正解：９／10問");
  EXPECT_EQ(d.Text("DRILL_SUMMARY/timeText"), "１問あたり：3.0秒");
  const drill::Session::Summary summary = Facade(d).session()->RoundSummary();
  ASSERT_FALSE(summary.missedConcepts.empty());
  const std::string& missed = summary.missedConcepts.front();
  EXPECT_EQ(d.Text("DRILL_SUMMARY/CONCEPT1/Text"), scene::ConceptName(missed));
  EXPECT_EQ(d.State()["drill"]["roundAnswers"], 10);
  EXPECT_EQ(d.State()["drill"]["roundRightFirstTime"], 9);

  ASSERT_TRUE(d.Click("DRILL_SUMMARY/CONCEPT1"));
  d.Wait(1.0);
  EXPECT_EQ(d.Active(), "LESSON_CONTENT");
  EXPECT_EQ(d.State()["lesson"], std::string(drill::LessonFor(missed)));
  EXPECT_TRUE(d.State()["drill"].is_null()) << "the drill is left for the lesson";
}

// A scoring tip opened from the banner leaves the drill for its lesson page: the round ends.
TEST(Drill, ATipOpenedFromTheDrillEndsTheRound) {
  Driver d;
  StartFromMenu(d, "DRILL_FU");
  ASSERT_TRUE(d.app().houseAds().Open(d.app().houseAds().BannerTip()));
  d.Wait(1.0);
  EXPECT_EQ(d.Active(), "LESSON_CONTENT");
  EXPECT_TRUE(d.State()["drill"].is_null());
}

// The menu shows and keeps the learner's choices in the store's settings; a kept value
// that is not one of the menu's leaves the default.
TEST(Drill, TheMenuKeepsItsChoicesInTheStore) {
  progress::Store store;
  {
    scene::App app({}, {}, &store);
    app.Boot();
    scene::DrillFacade& facade = *app.wiring().drill.drillFacade;
    facade.OnPointerClick(Util::GameEnum::DrillMenuButton::DRILL_TABLE);
    facade.OnPointerClick(Util::GameEnum::DrillMenuButton::ROUND_ENDLESS);
    facade.OnPointerClick(Util::GameEnum::DrillMenuButton::INPUT_KEYPAD);
  }
  EXPECT_EQ(store.Setting("drill.kind"), "table");
  EXPECT_EQ(store.Setting("drill.round"), "0");
  EXPECT_EQ(store.Setting("drill.input"), "keypad");
  {
    scene::App app({}, {}, &store);
    app.Boot();
    const scene::DrillFacade& facade = *app.wiring().drill.drillFacade;
    EXPECT_EQ(facade.kind(), drill::Kind::Table);
    EXPECT_EQ(facade.roundLength(), 0);
    EXPECT_EQ(facade.input(), scene::DrillInput::Keypad);
    EXPECT_EQ(
        app.wiring().drill.drillFacade->menuButtons[3]->Require("Text").RequireComponent<engine::TextLabel>().text,
        "● 早見表");
  }
  store.SetSetting("drill.kind", "mahjong");
  store.SetSetting("drill.round", "7");
  {
    scene::App app({}, {}, &store);
    app.Boot();
    EXPECT_EQ(app.wiring().drill.drillFacade->kind(), drill::Kind::Fu);
    EXPECT_EQ(app.wiring().drill.drillFacade->roundLength(), 10);
  }
}

// The driver's drill: a round of the kind with no end from any screen, the hand in the
// calculator's notation, and the same hands for the same seed and answers.
TEST(Drill, TheDriverStartsARoundAndTheSameSeedDealsTheSameHands) {
  auto play = [](Driver& d) {
    std::vector<nlohmann::json> seen;
    EXPECT_TRUE(d.State()["drill"].is_null());
    d.Click("TITLE/SCORE_VIEW_MODE");
    d.Wait(1.0);
    EXPECT_EQ(d.Run("drill points"), (nlohmann::json{{"ok", true}}));
    d.Wait(1.0);
    EXPECT_EQ(d.Active(), "DRILL_CONTENT");
    for (int hand = 0; hand < 5; ++hand) {
      const nlohmann::json q = d.State()["drill"];
      seen.push_back(q);
      EXPECT_EQ(q["kind"], "points");
      EXPECT_EQ(q["choices"].size(), 4u);
      EXPECT_TRUE(q["mistakes"][q["correct"].get<int>()].is_null());
      EXPECT_TRUE(d.Run("key " + std::to_string(q["correct"].get<int>() + 1))["delivered"].get<bool>());
      d.Wait(1.0);
      EXPECT_TRUE(d.Run("key return")["delivered"].get<bool>());
      d.Wait(1.0);
    }
    EXPECT_EQ(d.State()["drill"]["roundAnswers"], 5);
    return seen;
  };
  Driver a, b;
  const auto first = play(a);
  EXPECT_EQ(first, play(b));
  EXPECT_EQ(a.app().wiring().drill.drillFacade->roundLength(), 0) << "a round with no end";
  for (const auto& q : first) {
    const std::string hand = q["hand"];
    EXPECT_NE(hand.find("--win"), std::string::npos) << hand;
  }

  EXPECT_TRUE(a.Run("drill mahjong", true).contains("error"));
  EXPECT_TRUE(a.Run("drill", true).contains("error"));
}

}  // namespace
