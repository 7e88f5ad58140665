#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/ui.h"

namespace {

struct Recorder : engine::Component, engine::PointerReceiver {
  std::vector<std::string>* events = nullptr;
  std::string tag;
  void OnPointerDown() override { events->push_back(tag + ":down"); }
  void OnPointerUp() override { events->push_back(tag + ":up"); }
  void OnPointerClick() override { events->push_back(tag + ":click"); }
};

struct Sequencer : engine::Component {
  std::vector<std::string> steps;
  engine::Routine Steps(double first, double second) {
    steps.push_back("begin");
    co_await scene()->Wait(first);
    steps.push_back("after first");
    co_await scene()->Wait(second);
    steps.push_back("after second");
  }
  engine::Routine Failing() {
    co_await scene()->Wait(0.1);
    throw std::runtime_error("lookup failed");
  }
};

}  // namespace

TEST(PointerTrigger, DeliversToEveryReceiverOnlyWhenEnabledAndVisible) {
  engine::Scene scene;
  std::vector<std::string> events;
  engine::GameObject& panel = scene.AddPanel("P");
  engine::GameObject& button = panel.AddChild("B");
  auto& trigger = button.AddComponent<engine::PointerTrigger>();
  auto& first = button.AddComponent<Recorder>();
  auto& second = button.AddComponent<Recorder>();
  first.events = second.events = &events;
  first.tag = "1";
  second.tag = "2";
  int listened = 0;
  trigger.AddClickListener([&] { ++listened; });

  EXPECT_TRUE(trigger.PointerDown());
  EXPECT_TRUE(trigger.PointerUp(true));
  EXPECT_EQ(events, (std::vector<std::string>{"1:down", "2:down", "1:up", "2:up", "1:click", "2:click"}));
  EXPECT_EQ(listened, 1);

  events.clear();
  EXPECT_TRUE(trigger.PointerUp(false));  // released away: up, no click
  EXPECT_EQ(events, (std::vector<std::string>{"1:up", "2:up"}));

  events.clear();
  trigger.enabled = false;
  EXPECT_FALSE(trigger.PointerDown());
  trigger.enabled = true;
  panel.SetActive(false);  // a hidden parent hides the button
  EXPECT_FALSE(trigger.PointerUp(true));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(listened, 1);
}

TEST(TimedSequence, WaitsOnTheFrameClockAndReportsFailures) {
  engine::Scene scene;
  auto& s = scene.AddPanel("P").AddComponent<Sequencer>();
  scene.StartRoutine(s.Steps(0.25, 1.0));
  EXPECT_EQ(s.steps, (std::vector<std::string>{"begin"}));  // ran up to its first wait at once
  for (int i = 0; i < 14; ++i) scene.Frame(1.0 / 60.0);
  EXPECT_EQ(s.steps.size(), 1u);
  scene.Frame(1.0 / 60.0);  // 15 frames = 0.25 s
  EXPECT_EQ(s.steps.back(), "after first");
  for (int i = 0; i < 59; ++i) scene.Frame(1.0 / 60.0);
  EXPECT_EQ(s.steps.size(), 2u);
  scene.Frame(1.0 / 60.0);
  EXPECT_EQ(s.steps.back(), "after second");
  EXPECT_EQ(scene.scheduler().pending(), 0u);

  scene.StartRoutine(s.Failing());
  for (int i = 0; i < 10; ++i) scene.Frame(1.0 / 60.0);
  const auto log = scene.log().Drain();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].level, engine::Log::Level::Error);
  EXPECT_NE(log[0].text.find("lookup failed"), std::string::npos);
}

TEST(Tweens, NewerTweenOnTheSameFloatReplacesTheOlder) {
  engine::Tweens tweens;
  float value = 0.0f;
  tweens.To(&value, 1.0f, 10.0);
  tweens.Update(5.0);
  EXPECT_FLOAT_EQ(value, 0.5f);
  tweens.To(&value, 0.0f, 0.25);  // starts from the current value, and the older one stops
  EXPECT_EQ(tweens.running(), 1u);
  tweens.Update(0.125);
  EXPECT_FLOAT_EQ(value, 0.25f);
  tweens.Update(0.125);
  EXPECT_FLOAT_EQ(value, 0.0f);
  EXPECT_EQ(tweens.running(), 0u);
  // The newer one ended first; the older one, which had five seconds to go, writes nothing.
  tweens.Update(1.0);
  EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST(Scene, PathsSearchDepthFirstBelowThePanel) {
  engine::Scene scene;
  engine::GameObject& panel = scene.AddPanel("P");
  engine::GameObject& area = panel.AddChild("Area");
  area.AddChild("Row").AddChild("Text");
  panel.AddChild("Text");
  EXPECT_EQ(scene.FindPath("P/Text")->Path(), "P/Area/Row/Text");  // the first match wins
  EXPECT_EQ(scene.FindPath("P/Row/Text")->Path(), "P/Area/Row/Text");
  EXPECT_EQ(scene.FindPath("P"), &panel);
  EXPECT_EQ(scene.FindPath("Q/Text"), nullptr);
  EXPECT_EQ(scene.FindPath("P//Text"), nullptr);
  EXPECT_EQ(scene.FindPath(""), nullptr);
}

TEST(Scene, LayoutAndHitTestUseDesignUnitsInsideTheScaledArea) {
  engine::Scene scene(engine::Screen{540, 960, {0, 0, 540, 960}});
  engine::GameObject& panel = scene.AddPanel("P");
  engine::GameObject& area = panel.AddChild("Area");
  auto& areaRect = area.AddComponent<engine::LayoutRect>();
  areaRect.designWidth = 1080;
  areaRect.designHeight = 1920;
  engine::GameObject& button = area.AddChild("B");
  auto& rect = button.AddComponent<engine::LayoutRect>();
  rect.anchorMin = rect.anchorMax = {0.0f, 1.0f};  // top-left, 200 x 100 at (100, 300) from the top
  rect.offsetMin = {100.0f, -400.0f};
  rect.offsetMax = {300.0f, -300.0f};
  button.AddComponent<engine::PointerTrigger>();
  const engine::Rect r = scene.PlacementOf(button).rect;
  EXPECT_EQ(r, (engine::Rect{50.0f, 960.0f - 200.0f, 100.0f, 50.0f}));
  EXPECT_EQ(scene.HitTest(60.0f, 160.0f), &button);
  EXPECT_EQ(scene.HitTest(40.0f, 160.0f), nullptr);
  button.SetActive(false);
  EXPECT_EQ(scene.HitTest(60.0f, 160.0f), nullptr);
}

TEST(Random, SeededDrawsRepeatAndStayInTheHalfOpenRange) {
  engine::Random a, b;
  a.Seed(42);
  b.Seed(42);
  for (int i = 0; i < 200; ++i) {
    const int x = a.Range(0, 30);
    EXPECT_EQ(x, b.Range(0, 30));
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 30);
  }
  EXPECT_EQ(a.Range(5, 5), 5);
}

// The draws are pinned: the engine's output is fixed by the standard and the draw from a
// range is our own, so recorded runs (the golden transcript) repeat with any library.
TEST(Random, DrawsArePinnedUniformAndCoverTheWholeIntRange) {
  engine::Random r;
  r.Seed(42);
  std::vector<int> draws;
  for (int i = 0; i < 12; ++i) draws.push_back(r.Range(0, 30));
  EXPECT_EQ(draws, (std::vector<int>{22, 19, 22, 4, 27, 2, 17, 11, 8, 11, 0, 15}));
  r.Seed(7);
  draws.clear();
  for (int i = 0; i < 3; ++i) draws.push_back(r.Range(INT_MIN, INT_MAX));
  EXPECT_EQ(draws, (std::vector<int>{1092576561, 1929733971, -1643193151}));
  r.Seed(7);
  EXPECT_EQ(r.Range(-5, 3), 1);

  // 60,000 draws over six values: each within five standard deviations of 10,000.
  r.Seed(3);
  int counts[6] = {};
  for (int i = 0; i < 60000; ++i) ++counts[r.Range(0, 6)];
  for (int c : counts) EXPECT_NEAR(c, 10000, 5 * 91);
}

// The browser build uses another standard library, whose uniform_int_distribution draws
// other numbers from the same generator; Range must not depend on it.
TEST(Random, DrawsAsGccsUniformIntDistributionForEveryRange) {
  struct Case {
    int min, max;
  };
  for (const Case c : {Case{0, 30}, Case{0, 4}, Case{0, 2}, Case{-5, 5}, Case{7, 8}, Case{INT_MIN, INT_MAX},
                       Case{-1000000007, 1000000007}}) {
    engine::Random ours;
    ours.Seed(7);
    std::mt19937_64 reference(7);
    std::uniform_int_distribution<int> dist(c.min, c.max - 1);
    for (int i = 0; i < 2000; ++i) {
      ASSERT_EQ(ours.Range(c.min, c.max), dist(reference)) << "range [" << c.min << ", " << c.max << ") draw " << i;
    }
  }
}
