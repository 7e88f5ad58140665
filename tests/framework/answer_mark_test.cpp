#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/answer_mark.h"

namespace {

struct HeardClips : engine::AudioOut {
  std::vector<std::string> clips;
  void Play(const engine::SoundPlayer& player) override { clips.push_back(player.clip); }
};

// A four-choice answer button as the test and quiz screens build it: the right-answer
// sound first, then the wrong-answer sound, and the two marks hidden at rest.
struct AnswerButtonScene {
  AnswerButtonScene(bool withMarks = true) {
    scene.platform().audio = &audio;
    button.AddComponent<engine::SoundPlayer>("correct");
    button.AddComponent<engine::SoundPlayer>("wrong");
    if (withMarks) {
      button.AddChild("CorrectMark").SetActive(false);
      button.AddChild("WrongMark").SetActive(false);
    }
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60.0 + 0.5); ++i) scene.Frame(1.0 / 60.0);
  }
  engine::Scene scene;
  HeardClips audio;
  engine::GameObject& button = scene.AddPanel("P").AddChild("ANSWER1");
  std::vector<std::string> steps;
};

TEST(AnswerMark, ShowsTheAnswersMarkForOneSecondWithTheScreenBlocked) {
  for (const bool correct : {true, false}) {
    AnswerButtonScene s;
    const char* shown = correct ? "CorrectMark" : "WrongMark";
    const char* other = correct ? "WrongMark" : "CorrectMark";
    s.scene.StartRoutine(Util::ShowAnswerMark(
        s.button, correct, [&](bool enabled) { s.steps.push_back(enabled ? "enabled" : "disabled"); },
        [&] { s.steps.push_back("afterwards"); }));
    EXPECT_EQ(s.audio.clips, std::vector<std::string>{correct ? "correct" : "wrong"});
    EXPECT_TRUE(s.button.Find(shown)->activeSelf());
    EXPECT_FALSE(s.button.Find(other)->activeSelf());
    EXPECT_EQ(s.steps, std::vector<std::string>{"disabled"});

    s.Seconds(59.0 / 60.0);
    EXPECT_TRUE(s.button.Find(shown)->activeSelf()) << shown;
    s.Seconds(1.0 / 60.0);
    EXPECT_FALSE(s.button.Find(shown)->activeSelf()) << shown;
    EXPECT_EQ(s.steps, (std::vector<std::string>{"disabled", "enabled", "afterwards"}));
  }
}

// A button wired without its marks stops the sequence before a sound plays or the screen
// is blocked, and the scene's log says which button.
TEST(AnswerMark, AButtonWithoutItsMarkChangesNothing) {
  AnswerButtonScene s(false);
  s.scene.StartRoutine(Util::ShowAnswerMark(s.button, true, [&](bool) { s.steps.push_back("blocked"); }));
  EXPECT_TRUE(s.audio.clips.empty());
  EXPECT_TRUE(s.steps.empty());
  const auto log = s.scene.log().Drain();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].text.find("P/ANSWER1 has no child CorrectMark"), std::string::npos) << log[0].text;
}

}  // namespace
