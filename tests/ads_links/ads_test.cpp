/*
 * Checks when ads are requested, loaded, shown and replaced as quizzes are finished, and how the
 * banner is set up at start. The tests finish quizzes through the driver, let the frame clock run,
 * and then read the local ad service's records, the show count and the log. An interstitial is
 * requested at the 4th, 14th and 24th finished quiz and a show is tried at the 5th and 15th, so a
 * request needs time to load before the next quiz is finished. Log checks depend on order, because
 * each reading takes the lines away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads_links/ad_mob_script.h"
#include "ads_links/game_config.h"
#include "ads_links/interstitial_ad_mob_script.h"
#include "engine/ads.h"
#include "engine/scene.h"
#include "quiz/quiz_driver.h"
#include "scene/app.h"

namespace {

using testing_support::QuizDriver;

// Returns only the lines written since the last "log" command. A test that wants to see one event
// must therefore read the log before causing it. The answer is kept in a local because the loop
// walks a part of it.
std::vector<std::string> LogTexts(QuizDriver& d) {
  std::vector<std::string> out;
  const auto answer = d.Run("log");
  for (const auto& line : answer["log"]) out.push_back(line["text"]);
  return out;
}

// One state for each interstitial ever created, oldest first. A replaced ad keeps its place as
// "destroyed", so the last entry is the newest request.
std::vector<std::string> States(QuizDriver& d) {
  std::vector<std::string> out;
  const auto answer = d.Run("ads");
  for (const auto& ad : answer["interstitials"]) out.push_back(ad["state"]);
  return out;
}

/// Starts a quiz of type SCORE and finishes `count` quizzes with SHOW_ANSWER, NEXT_QUIZ.
void Finish(QuizDriver& d, int count) {
  // Works on the quiz that is already open; the caller has opened the menu and chosen the type.
  // Counts add up over calls: Finish 3 and then Finish 1 reach the 4th quiz.
  for (int i = 0; i < count; ++i) d.FinishAndNext();
}

class InterstitialPace : public ::testing::Test {
 protected:
  // The last command empties the log, so that start-up lines do not appear in a test's first
  // comparison.
  void SetUp() override {
    d.OpenMenu();
    d.Choose("SCORE");
    d.Run("log");
  }
  QuizDriver d;
};

// Follows one ad through its whole life. The third quiz requests nothing, the 4th starts the load,
// half a second completes it, and the 5th shows it. Each stage is matched with exactly one new log
// line.
TEST_F(InterstitialPace, LoadedAtTheFourthShownAtTheFifth) {
  Finish(d, 3);
  EXPECT_EQ(d.Run("ads")["interstitials"].size(), 0u);
  Finish(d, 1);  // the 4th
  EXPECT_EQ(d.State()["answerQuizCount"], 4);
  const auto ads = d.Run("ads");
  ASSERT_EQ(ads["interstitials"].size(), 1u);
  EXPECT_EQ(ads["interstitials"][0]["unit"], "ca-app-pub-3940256099942544/1033173712");
  EXPECT_EQ(ads["interstitials"][0]["testDevices"], d.Run("config")["TestDeviceIDs"]);
  EXPECT_EQ(States(d), std::vector<std::string>{"loading"});
  d.Wait(0.5);
  EXPECT_EQ(States(d), std::vector<std::string>{"loaded"});
  EXPECT_EQ(LogTexts(d), std::vector<std::string>{"HandleAdLoaded event received"});

  Finish(d, 1);  // the 5th: the first show of the run, whatever the time
  EXPECT_EQ(States(d), std::vector<std::string>{"shown"});
  EXPECT_EQ(d.Run("ads")["shows"], 1);
  EXPECT_EQ(LogTexts(d), std::vector<std::string>{"HandleAdOpened event received"});

  // The ad covers the screen: nothing below takes a click or a tap.
  const int quiz = d.State()["quiz"];
  // Both ways in are tried, the button by name and a tap by position. The tap lies 10 units inside
  // the button's corner, so it would hit the button if the ad were not above it.
  EXPECT_FALSE(d.Click("QUIZ_CONTENT/NEXT_QUIZ"));
  const auto rect = d.Object("QUIZ_CONTENT/NEXT_QUIZ")["screenRect"];
  const auto tap =
      d.Run("tap " + std::to_string(rect[0].get<double>() + 10) + " " + std::to_string(rect[1].get<double>() + 10));
  EXPECT_EQ(tap["delivered"], false);
  EXPECT_EQ(d.State()["quiz"], quiz);

  EXPECT_EQ(d.Run("close-ad"), (nlohmann::json{{"ok", true}}));
  EXPECT_EQ(States(d), std::vector<std::string>{"closed"});
  EXPECT_EQ(LogTexts(d), std::vector<std::string>{"HandleAdClosed event received"});
  // With no ad left on the screen, closing again is answered with an error, and the button below
  // works once more.
  EXPECT_TRUE(d.Run("close-ad", true).contains("error"));
  EXPECT_TRUE(d.Click("QUIZ_CONTENT/NEXT_QUIZ"));
}

// Six is past both the 4th and the 5th, so counting skipped quizzes would have left an ad in the
// records.
TEST_F(InterstitialPace, UnfinishedQuizzesAreNotCounted) {
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(d.Click("QUIZ_CONTENT/NEXT_QUIZ"));
  EXPECT_EQ(d.State()["answerQuizCount"], 0);
  EXPECT_EQ(d.Run("ads")["interstitials"].size(), 0u);
}

// The count runs 4, 5, 13, 14, 15, 24. The request at the 14th destroys the closed ad. The ad held
// back at the 15th stays loaded and is not shown later by itself; the request at the 24th destroys
// it unused.
TEST_F(InterstitialPace, TheFourteenthReplacesTheAdAndTheFifteenthWaitsForTheInterval) {
  Finish(d, 4);
  d.Wait(0.5);
  Finish(d, 1);  // shown at the 5th
  d.Run("close-ad");
  Finish(d, 8);  // up to the 13th: nothing new
  EXPECT_EQ(States(d), std::vector<std::string>{"closed"});
  Finish(d, 1);  // the 14th
  EXPECT_EQ(States(d), (std::vector<std::string>{"destroyed", "loading"}));
  d.Wait(0.5);
  Finish(d, 1);  // the 15th, seconds after the last show: held back
  EXPECT_EQ(States(d), (std::vector<std::string>{"destroyed", "loaded"}));
  EXPECT_EQ(d.Run("ads")["shows"], 1);
  Finish(d, 9);  // the 24th replaces the ad that was held back
  EXPECT_EQ(States(d), (std::vector<std::string>{"destroyed", "destroyed", "loading"}));
}

// The show at the 15th finished quiz comes `seconds` after the show at the 5th.
class ShowInterval : public InterstitialPace, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(ShowInterval, HoldsBackUntilTheIntervalHasPassed) {
  const auto [seconds, shown] = GetParam();
  Finish(d, 4);
  d.Wait(0.5);
  Finish(d, 1);
  // Taken right after the show, before closing the ad and finishing more quizzes use up frames of
  // their own.
  const long long shownAt = d.app().scene().clock().frame;
  d.Run("close-ad");
  Finish(d, 9);  // the 14th requests the next ad
  // The clock runs at 60 frames a second, so 120 seconds put the target 7200 frames after the
  // show. Only the frames still missing are then run, since the nine quizzes in between may have
  // used some already.
  const long long target = shownAt + 60LL * seconds;
  d.Run("frames " + std::to_string(target - d.app().scene().clock().frame));
  Finish(d, 1);  // the 15th
  EXPECT_EQ(d.Run("ads")["shows"], shown ? 2 : 1);
  // The newest ad is the one requested at the 14th. When held back it stays "loaded", which tells
  // a refusal because of the interval from an ad that was not ready.
  EXPECT_EQ(States(d).back(), shown ? "shown" : "loaded");
}

// 119 and 120 stand on either side of the configured 120 seconds: the interval counts as passed at
// 120 itself. 300 shows that a longer wait does no harm. The names become "119s", "120s" and
// "300s".
INSTANTIATE_TEST_SUITE_P(, ShowInterval,
                         ::testing::Values(std::pair{119, false}, std::pair{120, true}, std::pair{300, true}),
                         [](const auto& info) { return std::to_string(info.param.first) + "s"; });

// The log is emptied after the quiz is chosen, so the single line found later belongs to the
// interstitial. A failed ad stays "failed": the 5th quiz neither shows it nor asks for another.
TEST(InterstitialFailure, AFailedLoadIsLoggedAndNothingIsShown) {
  auto options = QuizDriver::DefaultOptions();
  options.adsFail = true;
  QuizDriver d(options);
  d.OpenMenu();
  d.Choose("FU");
  d.Run("log");
  Finish(d, 4);
  d.Wait(1.0);
  EXPECT_EQ(States(d), std::vector<std::string>{"failed"});
  const auto log = d.Run("log")["log"];
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0]["level"], "info");
  EXPECT_EQ(log[0]["text"], "HandleFailedToReceiveAd event received with message: Request Error: No ad to show.");
  Finish(d, 1);
  EXPECT_EQ(d.Run("ads")["shows"], 0);
  EXPECT_EQ(States(d), std::vector<std::string>{"failed"});
  EXPECT_TRUE(d.Click("QUIZ_CONTENT/NEXT_QUIZ"));  // nothing covers the screen
  EXPECT_EQ(d.Run("ads")["banner"]["loaded"], false);
}

// With a load time of 2.0 seconds, 1.9 is still too early and the further 0.2 passes the mark. The
// show is missed at the 5th quiz, and the end of the load does not make up for it.
TEST(InterstitialLoad, TakesTheConfiguredTimeOnTheFrameClock) {
  auto options = QuizDriver::DefaultOptions();
  options.adLoadSeconds = 2.0;
  QuizDriver d(options);
  d.OpenMenu();
  d.Choose("SCORE");
  Finish(d, 4);
  d.Wait(1.9);
  EXPECT_EQ(States(d), std::vector<std::string>{"loading"});
  Finish(d, 1);  // not loaded yet: nothing is shown, and nothing later either
  d.Wait(0.2);
  EXPECT_EQ(States(d), std::vector<std::string>{"loaded"});
  EXPECT_EQ(d.Run("ads")["shows"], 0);
}

// The banner is already requested when the driver is ready, without any click, and only its
// loading needs frames.
TEST(Banner, RequestedOnceAtStartWithTheTestDevices) {
  QuizDriver d;
  auto ads = d.Run("ads");
  EXPECT_EQ(ads["initialized"], "ca-app-pub-3940256099942544~3347511713");
  EXPECT_EQ(ads["banner"]["unit"], "ca-app-pub-3940256099942544/6300978111");
  EXPECT_EQ(ads["banner"]["position"], "TOP");
  EXPECT_EQ(ads["banner"]["testDevices"], d.Run("config")["TestDeviceIDs"]);
  EXPECT_EQ(ads["banner"]["loaded"], false);
  d.Wait(0.5);
  EXPECT_EQ(d.Run("ads")["banner"]["loaded"], true);
}

// The size changes between 499 and 500. It is chosen at start-up, so each width gets a new driver,
// and the safe area is set together with the width to keep the two consistent.
TEST(Banner, SizeFollowsTheScreenWidth) {
  for (const auto& [width, size] : std::vector<std::pair<int, std::string>>{
           {320, "SMART_BANNER"}, {499, "SMART_BANNER"}, {500, "IAB_BANNER"}, {1080, "IAB_BANNER"}}) {
    auto options = QuizDriver::DefaultOptions();
    options.screen.width = width;
    options.screen.safeArea = engine::Rect{0, 0, static_cast<float>(width), 1920};
    QuizDriver d(options);
    EXPECT_EQ(d.Run("ads")["banner"]["size"], size) << width;
  }
}

TEST(Banner, EmptyTestDevicesGiveRequestsWithoutTestDevices) {
  // Settings are set before start-up, like any other setting the scene stores.
  scene::App app;
  engine::LocalAds ads(app.scene().scheduler(), {});
  engine::Platform platform;
  platform.ads = &ads;
  app.SetPlatform(platform);
  // Has to come before Boot, which sends the banner request and reads the list for it.
  app.wiring().adsLinks.gameConfig->TestDeviceIDs.clear();
  app.Boot();
  ASSERT_NE(ads.banner(), nullptr);
  EXPECT_TRUE(ads.banner()->testDevices.empty());
  EXPECT_EQ(ads.banner()->unit, AdMobScript::kBannerAdUnitId);
  // Requests directly instead of finishing four quizzes; the interstitial builds its own request
  // and must accept an empty list as well.
  app.wiring().adsLinks.interstitialAdMobScript->RequestInterstitial();
  ASSERT_EQ(ads.interstitials().size(), 1u);
  EXPECT_TRUE(ads.interstitials()[0]->testDevices.empty());
}

}  // namespace
