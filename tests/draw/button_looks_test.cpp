// How the state of a button shows in its pixels: a button that cannot act looks so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/renderer.h"
#include "quiz/quiz_driver.h"
#include "support/frame.h"

namespace {

using test_support::Pixel;

test_support::Frame Shot(draw::Renderer& renderer, engine::Scene& scene) {
  return test_support::Frame(scene.screen().width, scene.screen().height,
                             [&](draw::Painter& p) { renderer.Draw(p, scene); });
}

// A point on a button, as fractions of its width and of its height from the top.
Pixel At(const test_support::Frame& frame, engine::Scene& scene, const std::string& path, float fx, float fy) {
  const engine::Rect r = scene.PlacementOf(*scene.FindPath(path)).rect;
  return frame.At(r.x + r.width * fx, scene.screen().height - (r.y + r.height * (1.0f - fy)));
}

int Brightness(const Pixel& p) { return p.r + p.g + p.b; }

TEST(ButtonLooks, ADisabledButtonIsFaintAndLosesItsGlowUntilEnabledAgain) {
  testing_support::Driver d;
  engine::Scene& scene = d.app().scene();
  draw::Renderer renderer(d.app().assets());
  const test_support::Frame resting = Shot(renderer, scene);
  auto* trigger = scene.FindPath("TITLE/QUIZ_MODE")->GetComponent<engine::PointerTrigger>();
  trigger->enabled = false;
  const test_support::Frame disabled = Shot(renderer, scene);
  // The glow at the bottom is gone: bottom and top of the plate are alike, and darker.
  const Pixel restBottom = At(resting, scene, "TITLE/QUIZ_MODE", 0.1f, 0.92f);
  const Pixel bottom = At(disabled, scene, "TITLE/QUIZ_MODE", 0.1f, 0.92f);
  const Pixel top = At(disabled, scene, "TITLE/QUIZ_MODE", 0.1f, 0.1f);
  EXPECT_LT(Brightness(bottom), Brightness(restBottom) - 120);
  EXPECT_NEAR(Brightness(bottom), Brightness(top), 12);
  // A neighbour keeps its look.
  EXPECT_EQ(At(disabled, scene, "TITLE/LESSON_MODE", 0.1f, 0.92f),
            At(resting, scene, "TITLE/LESSON_MODE", 0.1f, 0.92f));
  trigger->enabled = true;
  EXPECT_TRUE(Shot(renderer, scene).SameAs(resting));
}

TEST(ButtonLooks, ASwitchFadesThePanelWithoutDimmingItsButtons) {
  testing_support::Driver d;
  engine::Scene& scene = d.app().scene();
  draw::Renderer renderer(d.app().assets());
  const test_support::Frame resting = Shot(renderer, scene);
  ASSERT_TRUE(d.Click("TITLE/SCORE_VIEW_MODE"));
  ASSERT_FALSE(d.Enabled("TITLE/LESSON_MODE"));  // held by the switch
  // No frame has passed, so the panel is still opaque: the frame is the resting one.
  EXPECT_TRUE(Shot(renderer, scene).SameAs(resting));
}

TEST(ButtonLooks, DuringAMarkTheOtherButtonsDimAndTheMarkedAnswerStaysBright) {
  testing_support::QuizDriver d;
  d.OpenMenu();
  d.Choose("FAN_FU_SCORE");
  engine::Scene& scene = d.app().scene();
  draw::Renderer renderer(d.app().assets());
  const test_support::Frame before = Shot(renderer, scene);
  const std::string marked = "QUIZ_CONTENT/" + d.WrongButton();
  const std::string other = "QUIZ_CONTENT/" + d.RightButton();
  ASSERT_TRUE(d.Click(marked));
  const test_support::Frame marking = Shot(renderer, scene);
  // Corners of the plates, clear of captions and marks.
  EXPECT_EQ(At(marking, scene, marked, 0.08f, 0.2f), At(before, scene, marked, 0.08f, 0.2f));
  EXPECT_LT(Brightness(At(marking, scene, other, 0.08f, 0.2f)),
            Brightness(At(before, scene, other, 0.08f, 0.2f)) - 200);
  EXPECT_LT(Brightness(At(marking, scene, "QUIZ_CONTENT/NEXT_QUIZ", 0.1f, 0.92f)),
            Brightness(At(before, scene, "QUIZ_CONTENT/NEXT_QUIZ", 0.1f, 0.92f)) - 120);
  d.Wait(1.0);
  EXPECT_TRUE(Shot(renderer, scene).SameAs(before));
}

// A button with nothing to say is not drawn at all: where it stands the table shows
// through, while a button with a caption beside it keeps its plate. It comes back with
// its caption.
TEST(ButtonLooks, ABlankButtonIsNotDrawnButKeepsItsPlace) {
  struct Case {
    const char* name;
    std::vector<std::string> clicks;
    std::string blank;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"the han step at 1翻", {"TITLE/SCORE_VIEW_MODE"}, "SCORE_VIEW/FAN_DOWN", "SCORE_VIEW/FU_DOWN"},
      {"an answer once the quiz is answered",
       {"TITLE/QUIZ_MODE", "SELECT_QUIZ_TYPE/FAN_FU_SCORE", "QUIZ_CONTENT/SHOW_ANSWER"},
       "QUIZ_CONTENT/ANSWER1",
       "QUIZ_CONTENT/NEXT_QUIZ"},
      {"show-answer once the answer is out",
       {"TITLE/QUIZ_MODE", "SELECT_QUIZ_TYPE/FAN_FU_SCORE", "QUIZ_CONTENT/SHOW_ANSWER"},
       "QUIZ_CONTENT/SHOW_ANSWER",
       "QUIZ_CONTENT/BACK_SELECT_QUIZ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::Driver d;
    for (const std::string& click : c.clicks) {
      d.Click(click);
      d.Wait(1.5);
    }
    engine::Scene& scene = d.app().scene();
    draw::Renderer renderer(d.app().assets());
    const test_support::Frame frame = Shot(renderer, scene);
    ASSERT_EQ(d.Text(c.blank + "/Text"), "");
    EXPECT_TRUE(d.Object(c.blank)["visible"].get<bool>()) << "still in the scene";
    const Pixel blank = At(frame, scene, c.blank, 0.5f, 0.85f);
    const Pixel shown = At(frame, scene, c.shown, 0.5f, 0.85f);
    EXPECT_LT(Brightness(blank), 120) << "the dark table where the plate would be";
    EXPECT_GT(Brightness(shown), Brightness(blank) + 90) << "a captioned button keeps its plate";
  }
}

}  // namespace
