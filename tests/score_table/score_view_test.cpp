/*
 * Drives the score table through the headless app: clicks step the han and fu, and the labels,
 * button states and JSON state are read back after each step. The fixture first walks in from the
 * title and waits until the table is the active canvas, so its test bodies start on that screen.
 * Two further tests do without the fixture: one reads the labels while the panel is still hidden,
 * the other calls the components directly to reach values that blanked buttons keep out of a
 * click's reach.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "scene/wiring.h"
#include "support/driver.h"

using testing_support::Driver;
using Util::GameEnum;

namespace {

// Ron total / tsumo total, then the shares of a tsumo: 500 from each of three players makes 1,500.
// Comparisons are exact, so the "\r\n" breaks count.
constexpr const char* kDealer130 = "親：1,500/1,500\r\n(子500オール)\r\n【イチゴ】";
// The tsumo total is 500 from the dealer plus 300 from each of two others, 1,100 against 1,000 for
// a ron.
constexpr const char* kChild130 = "子：1,000/1,100\r\n(親500　子300)\r\n【セン】";

// A driver that has opened the score table from the title.
class ScoreTable : public ::testing::Test {
 protected:
  // A failed ASSERT here makes GoogleTest skip the test body, so no test runs on the wrong screen.
  void SetUp() override {
    ASSERT_TRUE(d.Click("TITLE/SCORE_VIEW_MODE"));
    d.Wait(0.6);
    ASSERT_EQ(d.Active(), "SCORE_VIEW");
  }
  std::string Caption(const std::string& button) { return d.Text("SCORE_VIEW/" + button + "/Text"); }
  bool Enabled(const std::string& button) { return d.Enabled("SCORE_VIEW/" + button); }
  // Both checks are EXPECTs, so one call can report a wrong state and a wrong caption together.
  void ExpectButton(const std::string& button, bool enabled, const std::string& caption) {
    EXPECT_EQ(Enabled(button), enabled) << button;
    EXPECT_EQ(Caption(button), caption) << button;
  }

  // GoogleTest builds a new fixture for each test, so each starts with its own app at 1 han 30 fu.
  Driver d;
};

}  // namespace

TEST_F(ScoreTable, OpensOnOneHanThirtyFu) {
  EXPECT_EQ(d.Text("SCORE_VIEW/fanText"), "１翻");
  EXPECT_EQ(d.Text("SCORE_VIEW/fuText"), "30符");
  EXPECT_EQ(d.Text("SCORE_VIEW/parentScoreText"), kDealer130);
  EXPECT_EQ(d.Text("SCORE_VIEW/childScoreText"), kChild130);
  ExpectButton("FAN_DOWN", false, "");
  ExpectButton("FAN_UP", true, "＋");
  ExpectButton("FU_DOWN", true, "－");
  ExpectButton("FU_UP", true, "＋");
  ExpectButton("BACK_TITLE", true, "タイトルへ");
  // A snapshot: the check after the refused click has to ask for the state again.
  const auto state = d.State();
  EXPECT_EQ(state["scoreFan"], "FAN1");
  EXPECT_EQ(state["scoreFu"], "FU30");
  // A blanked button gives no clicks and changes nothing.
  EXPECT_FALSE(d.Click("SCORE_VIEW/FAN_DOWN"));
  EXPECT_EQ(d.State()["scoreFan"], "FAN1");
}

TEST_F(ScoreTable, FuDownStopsAtTwenty) {
  ASSERT_TRUE(d.Click("SCORE_VIEW/FU_DOWN"));
  EXPECT_EQ(d.Text("SCORE_VIEW/fuText"), "25符");
  // At 1 han 25 fu both texts say that no such hand exists, yet the cell is a normal stop and
  // FU_DOWN stays enabled.
  EXPECT_EQ(d.Text("SCORE_VIEW/parentScoreText"), "アガリ形なし");
  EXPECT_EQ(d.Text("SCORE_VIEW/childScoreText"), "アガリ形なし");
  ExpectButton("FU_DOWN", true, "－");
  ASSERT_TRUE(d.Click("SCORE_VIEW/FU_DOWN"));
  EXPECT_EQ(d.Text("SCORE_VIEW/fuText"), "20符");
  EXPECT_EQ(d.State()["scoreFu"], "FU20");
  ExpectButton("FU_DOWN", false, "");
  ExpectButton("FU_UP", true, "＋");
  EXPECT_FALSE(d.Click("SCORE_VIEW/FU_DOWN"));
  EXPECT_EQ(d.State()["scoreFu"], "FU20");
  // Moving the han writes the new cell at once.
  ASSERT_TRUE(d.Click("SCORE_VIEW/FAN_UP"));
  // 2 han 20 fu has a base of 320: the dealer pays 640, rounded up to 700, the others 400 each,
  // 1,500 in all; a ron is 1,280, rounded up to 1,300.
  EXPECT_EQ(d.Text("SCORE_VIEW/childScoreText"), "子：(1,300)/1,500\r\n(親700　子400)\r\n【イチサン】");
}

TEST_F(ScoreTable, HanStepsThroughEveryLabelUpToThirteenAndMore) {
  // Starts at 2 han because the first click already leaves 1 han. Digits change from full-width to
  // ASCII at 10.
  const std::vector<std::string> labels = {"２翻", "３翻", "４翻", "５翻", "６翻", "７翻",
                                           "８翻", "９翻", "10翻", "11翻", "12翻", "13翻以上"};
  for (const std::string& label : labels) {
    ASSERT_TRUE(d.Click("SCORE_VIEW/FAN_UP")) << label;
    EXPECT_EQ(d.Text("SCORE_VIEW/fanText"), label);
  }
  EXPECT_EQ(d.State()["scoreFan"], "FAN13");
  ExpectButton("FAN_UP", false, "");
  ExpectButton("FAN_DOWN", true, "－");
  EXPECT_EQ(d.Text("SCORE_VIEW/parentScoreText"), "親：48,000/48,000\r\n(子16,000オール)\r\n［数え役満］");
  EXPECT_FALSE(d.Click("SCORE_VIEW/FAN_UP"));
  ASSERT_TRUE(d.Click("SCORE_VIEW/FAN_DOWN"));
  EXPECT_EQ(d.Text("SCORE_VIEW/fanText"), "12翻");
  ExpectButton("FAN_UP", true, "＋");
}

TEST_F(ScoreTable, FuStepsThroughEveryColumnUpTo110) {
  // From 30 fu, two steps reach 20; the ASSERT below catches either click going astray.
  d.Click("SCORE_VIEW/FU_DOWN");
  d.Click("SCORE_VIEW/FU_DOWN");
  ASSERT_EQ(d.Text("SCORE_VIEW/fuText"), "20符");
  const std::vector<std::string> labels = {"25符", "30符", "40符", "50符",  "60符",
                                           "70符", "80符", "90符", "100符", "110符"};
  for (const std::string& label : labels) {
    ASSERT_TRUE(d.Click("SCORE_VIEW/FU_UP")) << label;
    EXPECT_EQ(d.Text("SCORE_VIEW/fuText"), label);
  }
  EXPECT_EQ(d.State()["scoreFu"], "FU110");
  ExpectButton("FU_UP", false, "");
  ExpectButton("FU_DOWN", true, "－");
  // The base of 880 gives a ron of 3,520, rounded up to 3,600, and shares of 1,800 and 900. This
  // cell has no nickname, but its text still ends in the second line break.
  EXPECT_EQ(d.Text("SCORE_VIEW/childScoreText"), "子：3,600/3,600\r\n(親1,800　子900)\r\n");
  EXPECT_FALSE(d.Click("SCORE_VIEW/FU_UP"));
}

TEST_F(ScoreTable, KeepsTheCellAndTheBlankButtonsAcrossVisits) {
  // Twelve steps lead from FAN1 to FAN13, and eight from FU30 to FU110, so both UP buttons are
  // blank on leaving.
  for (int i = 0; i < 12; ++i) d.Click("SCORE_VIEW/FAN_UP");
  for (int i = 0; i < 8; ++i) d.Click("SCORE_VIEW/FU_UP");
  ASSERT_EQ(d.Text("SCORE_VIEW/fuText"), "110符");

  ASSERT_TRUE(d.Click("SCORE_VIEW/BACK_TITLE"));
  EXPECT_FALSE(d.Click("SCORE_VIEW/FAN_DOWN"));  // blocked while the panel fades out
  d.Wait(0.6);
  ASSERT_EQ(d.Active(), "TITLE");
  EXPECT_FALSE(d.Visible("SCORE_VIEW"));
  EXPECT_EQ(d.State()["scoreFan"], "FAN13");
  EXPECT_EQ(d.State()["scoreFu"], "FU110");

  ASSERT_TRUE(d.Click("TITLE/SCORE_VIEW_MODE"));
  d.Wait(0.6);
  ASSERT_EQ(d.Active(), "SCORE_VIEW");
  EXPECT_EQ(d.Text("SCORE_VIEW/fanText"), "13翻以上");
  EXPECT_EQ(d.Text("SCORE_VIEW/fuText"), "110符");
  // The blank state must match the kept cell on return, not the opening cell, where both UP
  // buttons work.
  ExpectButton("FAN_UP", false, "");
  ExpectButton("FU_UP", false, "");
  ExpectButton("FAN_DOWN", true, "－");
  ExpectButton("FU_DOWN", true, "－");
  ExpectButton("BACK_TITLE", true, "タイトルへ");
}

TEST(ScoreTableStart, FirstCellIsWrittenWhileThePanelIsHidden) {
  Driver d;
  EXPECT_FALSE(d.Visible("SCORE_VIEW"));
  EXPECT_EQ(d.Text("SCORE_VIEW/fanText"), "１翻");
  EXPECT_EQ(d.Text("SCORE_VIEW/parentScoreText"), kDealer130);
  EXPECT_EQ(d.Text("SCORE_VIEW/FAN_DOWN/Text"), "");
  // Full paths of the names the driver addresses.
  for (const char* name : {"fanText", "fuText", "parentScoreText", "childScoreText", "FAN_UP", "FAN_DOWN", "FU_UP",
                           "FU_DOWN", "BACK_TITLE"}) {
    const auto entry = d.Object(std::string("SCORE_VIEW/") + name);
    // Object returns a null value when nothing matches, so the test must stop before reading the
    // path from it.
    ASSERT_TRUE(entry.is_object()) << name;
    // 20 is the length of "SCORE_VIEW/SafeArea/": the driver accepts the short name although the
    // object lies deeper.
    EXPECT_EQ(entry["path"].get<std::string>().substr(0, 20), "SCORE_VIEW/SafeArea/") << name;
  }
}

// The components on their own, where the screen never takes them: past the ends.
TEST(ScoreTableComponents, ValuesOutsideTheRangesReadErrAndStopTheDisplay) {
  Driver d;
  const scene::ScoreViewParts& parts = d.app().wiring().scoreView;
  auto* manager = parts.currentScoreViewManager;
  // BACK_TITLE is a button of the same enum but moves neither value, and the same holds for the
  // unknown value 9.
  manager->ChangeScore(GameEnum::ScoreViewSceneButton::BACK_TITLE);
  EXPECT_EQ(manager->GetCurrentFan(), GameEnum::ScoreViewFan::FAN1);
  EXPECT_EQ(manager->GetCurrentFu(), GameEnum::ScoreViewFu::FU30);
  manager->ChangeScore(static_cast<GameEnum::ScoreViewSceneButton>(9));
  EXPECT_EQ(manager->GetCurrentFu(), GameEnum::ScoreViewFu::FU30);

  // The manager itself does not stop at the ends; on screen the blanked button does that.
  manager->ChangeScore(GameEnum::ScoreViewSceneButton::FAN_DOWN);  // below FAN1
  EXPECT_THROW(parts.currentScoreDisplayer->Display(), std::out_of_range);
  EXPECT_EQ(parts.fanText->text, "ERR");
  EXPECT_EQ(parts.parentScoreText->text, kDealer130);  // the failed display wrote no text
  parts.scoreViewButtonEnabler->Enable();
  // FAN_DOWN is blank at FAN1 but enabled one step below it.
  EXPECT_TRUE(parts.fanDown->GetComponent<engine::PointerTrigger>()->enabled);

  manager->ChangeScore(GameEnum::ScoreViewSceneButton::FAN_UP);
  // Eight steps reach FU110 and the ninth goes past it. The han is back at FAN1, so now only the
  // fu reads ERR.
  for (int i = 0; i < 9; ++i) manager->ChangeScore(GameEnum::ScoreViewSceneButton::FU_UP);  // past FU110
  EXPECT_THROW(parts.currentScoreDisplayer->Display(), std::out_of_range);
  EXPECT_EQ(parts.fanText->text, "１翻");
  EXPECT_EQ(parts.fuText->text, "ERR");

  // A facade click with a number outside the buttons does nothing.
  manager->ChangeScore(GameEnum::ScoreViewSceneButton::FU_DOWN);
  parts.scoreViewFacade->OnPointerClick(static_cast<GameEnum::ScoreViewSceneButton>(5));
  EXPECT_EQ(manager->GetCurrentFu(), GameEnum::ScoreViewFu::FU110);
  // Leaves time for a panel change, had the click started one.
  d.Wait(0.6);
  EXPECT_EQ(d.Active(), "TITLE");
}
