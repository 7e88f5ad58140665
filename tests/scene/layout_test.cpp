// The whole-screen layout: every panel on every screen shape the app is laid out for,
// with the sizes and gaps that keep it usable with unsteady hands and low vision.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "lessons/lesson_content.h"
#include "quiz/quiz_contents.h"
#include "scene/routes.h"
#include "scene/stats_fixture.h"
#include "scene/ui_kit.h"
#include "scene/wiring.h"
#include "support/driver.h"
#include "support/text_fit.h"

using testing_support::Driver;
using Util::GameEnum;

namespace {

struct ScreenCase {
  const char* name;
  int width, height;
  engine::Rect safeArea;  ///< lower-left origin
  /// Whether every panel must stand at full size here; a shorter safe area may scale a
  /// panel down, but never its text below the smallest size.
  bool fullSize;
};

const ScreenCase kScreens[] = {
    {"1080x1920", 1080, 1920, {0, 0, 1080, 1920}, true},
    {"1080x2340 with a notch band", 1080, 2340, {0, 0, 1080, 2240}, true},
    {"1080x1920 with a navigation bar", 1080, 1920, {0, 128, 1080, 1792}, false},
};

void PrintTo(const ScreenCase& s, std::ostream* os) { *os << s.name; }

struct PanelCase {
  std::string panel;
  std::vector<std::string> commands;  ///< how a player gets there
  /// Elements that may overlap: a placeholder that lies under the picture it stands for.
  std::vector<std::pair<const char*, const char*>> layered = {};
  /// Answers and the screen buttons below them, which keep the wider gap.
  std::vector<const char*> answers = {};
  std::vector<const char*> belowAnswers = {};
  /// What the app holds before the player starts (kept progress, a host's services).
  std::function<void(Driver&)> setup = {};
  /// Only what is shown now is checked for place and gaps: a panel that puts one group in
  /// another's place (the drill's choices, keypad and explanation) is visited in each state.
  bool shownOnly = false;
};

// A file transfer that moves nothing: the statistics screen shows its export and import.
progress::FileTransfer& NoFiles() {
  struct None : progress::FileTransfer {
    void Offer(const std::string&, const std::string&) override {}
    void Choose(std::function<void(std::string)>) override {}
  };
  static None none;
  return none;
}

// Every panel as its route reaches it, and besides some panels in the states that show
// the most: the case table's panels come from the route table, so a new panel is checked
// as soon as it has a route.
const std::vector<PanelCase>& Panels() {
  static const std::vector<PanelCase> panels = [] {
    const std::vector<const char*> answers = {"ANSWER1", "ANSWER2", "ANSWER3", "ANSWER4"};
    const std::vector<const char*> drillAnswers = {"DRILL_ANSWER1", "DRILL_ANSWER2", "DRILL_ANSWER3", "DRILL_ANSWER4"};
    const std::vector<const char*> drillButtons = {"BACK_DRILL_MENU", "END_ROUND", "SHOW_DRILL_ANSWER", "NEXT_HAND"};
    auto commands = [](Util::GameEnum::Canvas panel, std::vector<std::string> then = {}) {
      std::vector<std::string> out;
      for (const std::string& click : scene::ClicksTo(panel)) out.push_back("click " + click);
      for (std::string& click : then) out.push_back("click " + click);
      return out;
    };
    std::vector<PanelCase> p;
    for (const scene::RouteStep& step : scene::Routes()) {
      PanelCase c{step.name, commands(step.panel)};
      if (step.name == "LESSON_TEST") {
        c.answers = answers;
        c.belowAnswers = {"PREVIOUS", "BACK_SELECT_PARAGRAPH", "FOLLOWING"};
      } else if (step.name == "STATS_VIEW") {
        // Empty, in a host that moves no files: the back button spans the row of the
        // hidden buttons, and the empty state's text stands in the card's place.
        c.layered = {{"BACK_TITLE", "EXPORT_PROGRESS"}, {"BACK_TITLE", "IMPORT_PROGRESS"}, {"statsImage", "emptyText"}};
      } else if (step.name == "QUIZ_CONTENT") {
        // Revealed, so the han and score lines and the fu picture are all on screen.
        c.commands = commands(step.panel, {"QUIZ_CONTENT/SHOW_ANSWER"});
        c.layered = {{"FuAnswerFrame", "fuAnswerImage"}};
        c.answers = answers;
        c.belowAnswers = {"BACK_SELECT_QUIZ", "SHOW_ANSWER", "NEXT_QUIZ"};
      } else if (step.name == "DRILL_CONTENT") {
        // A points hand still to answer by its choices, whose texts are the longest.
        c.commands =
            commands(Util::GameEnum::Canvas::DRILL_MENU, {"DRILL_MENU/DRILL_POINTS", "DRILL_MENU/START_DRILL"});
        c.answers = drillAnswers;
        c.belowAnswers = drillButtons;
        c.shownOnly = true;
      } else if (step.name == "DRILL_SUMMARY") {
        // After a hand given up, so that the concepts it missed are on the summary.
        c.commands = commands(Util::GameEnum::Canvas::DRILL_CONTENT,
                              {"DRILL_CONTENT/SHOW_DRILL_ANSWER", "DRILL_CONTENT/END_ROUND"});
        c.shownOnly = true;  // it shows only as many concept buttons as were missed
      } else if (step.name.starts_with("DRILL_")) {
        c.shownOnly = true;
      }
      p.push_back(std::move(c));
    }
    // The drill's hand answered (its explanation in place of the choices), a score-table
    // cell answered (its shorter explanation), and a hand to answer on the keypad.
    p.push_back({"DRILL_CONTENT",
                 commands(Util::GameEnum::Canvas::DRILL_CONTENT, {"DRILL_CONTENT/SHOW_DRILL_ANSWER"}),
                 {},
                 {},
                 {},
                 {},
                 true});
    p.push_back({"DRILL_CONTENT",
                 commands(Util::GameEnum::Canvas::DRILL_MENU,
                          {"DRILL_MENU/DRILL_TABLE", "DRILL_MENU/START_DRILL", "DRILL_CONTENT/SHOW_DRILL_ANSWER"}),
                 {},
                 {},
                 {},
                 {},
                 true});
    p.push_back({"DRILL_CONTENT",
                 commands(Util::GameEnum::Canvas::DRILL_MENU, {"DRILL_MENU/INPUT_KEYPAD", "DRILL_MENU/START_DRILL"}),
                 {},
                 {"KEY_0", "KEY_ENTER"},
                 drillButtons,
                 {},
                 true});
    // A page of chapter 4 and its test, whose pictures and questions are among the longest.
    const auto chapter4 = Util::GameEnum::Canvas::SELECT_CHAPTER4_PARAGRAPH;
    p.push_back({"LESSON_CONTENT", commands(chapter4, {"SELECT_CHAPTER4_PARAGRAPH/SELECT_PARAGRAPH5"})});
    p.push_back({"LESSON_TEST",
                 commands(chapter4, {"SELECT_CHAPTER4_PARAGRAPH/SELECT_TEST"}),
                 {},
                 answers,
                 {"PREVIOUS", "BACK_SELECT_PARAGRAPH", "FOLLOWING"}});
    // The statistics with answers kept, in a host that exports and imports.
    p.push_back({"STATS_VIEW",
                 commands(Util::GameEnum::Canvas::STATS_VIEW),
                 {{"statsImage", "emptyText"}},
                 {},
                 {},
                 [](Driver& d) {
                   for (const progress::Answer& a : testing_support::SampleAnswers()) d.app().Progress().Add(a);
                   d.app().Progress().SetFileTransfer(&NoFiles());
                 }});
    return p;
  }();
  return panels;
}

// Labels with a larger floor than the smallest text: the revealed answers of the quiz
// and the score table's payments, which the player reads as results.
float SmallestSize(const std::string& name) {
  for (const char* result : {"fanAnswerText", "scoreAnswerText", "parentScoreText", "childScoreText"}) {
    if (name == result) return 44.0f;
  }
  return scene::reach::kMinText;
}

// Most texts are one line; the quiz's revealed lines may wrap into two, and the score
// table's cards hold three lines each.
int MaxLines(const std::string& name) {
  if (name == "fanAnswerText" || name == "scoreAnswerText" || name == "noteText") return 2;
  if (name == "resultText") return 2;  // the drill's line for the answer, and a storage notice under it
  if (name == "parentScoreText" || name == "childScoreText" || name == "emptyText") return 3;
  return 1;
}

/// A rectangle with a top-left origin, in screen pixels.
struct Box {
  float x, y, w, h;
  float Right() const { return x + w; }
  float Bottom() const { return y + h; }
};

/// The space between two boxes: 0 when they touch or overlap in both directions,
/// otherwise the larger of the horizontal and the vertical gap.
float Separation(const Box& a, const Box& b) {
  const float dx = std::max({0.0f, b.x - a.Right(), a.x - b.Right()});
  const float dy = std::max({0.0f, b.y - a.Bottom(), a.y - b.Bottom()});
  return std::max(dx, dy);
}

bool Overlap(const Box& a, const Box& b) {
  return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

class Layout : public ::testing::TestWithParam<ScreenCase> {
 protected:
  static app_core::Options OptionsFor(const ScreenCase& s) {
    app_core::Options o = Driver::DefaultOptions();
    o.screen.width = s.width;
    o.screen.height = s.height;
    o.screen.safeArea = s.safeArea;
    return o;
  }

  Box BoxOf(const engine::GameObject& object) const {
    const engine::Rect r = scene().PlacementOf(object).rect;
    return Box{r.x, static_cast<float>(GetParam().height) - (r.y + r.height), r.width, r.height};
  }
  float UnitScale(const engine::GameObject& object) const { return scene().PlacementOf(object).unitScale; }
  engine::Scene& scene() const { return d->app().scene(); }

  /// A fresh app on this screen, with the panel reached as a player reaches it.
  void Visit(const PanelCase& panel) {
    d.reset();  // one scene at a time: the configuration is a scene-wide singleton
    d = std::make_unique<Driver>(OptionsFor(GetParam()));
    if (panel.setup) panel.setup(*d);
    for (const std::string& command : panel.commands) {
      d->Run(command);
      d->Wait(1.0);
    }
    ASSERT_EQ(d->Active(), panel.panel);
  }

  void CheckPanel(const PanelCase& c);

  std::unique_ptr<Driver> d;
};

template <typename F>
void ForEachBelow(engine::GameObject& object, const F& f) {
  for (const auto& child : object.children()) {
    f(*child);
    ForEachBelow(*child, f);
  }
}

void Layout::CheckPanel(const PanelCase& c) {
  const ScreenCase& screen = GetParam();
  engine::GameObject* panel = scene().FindPath(c.panel);
  ASSERT_NE(panel, nullptr);
  engine::GameObject* area = panel->Find("SafeArea");
  ASSERT_NE(area, nullptr);
  // One design pixel at full width: the unit every size below is stated in.
  const float px = static_cast<float>(screen.width) / scene::kDesignWidth;
  const Box safe{screen.safeArea.x, static_cast<float>(screen.height) - (screen.safeArea.y + screen.safeArea.height),
                 screen.safeArea.width, screen.safeArea.height};
  const float unit = UnitScale(*area->children().front());
  if (screen.fullSize) {
    EXPECT_FLOAT_EQ(unit, px) << "the panel is scaled down";
  }

  // The panel's own elements: inside the safe area, under the banner band, apart.
  std::vector<std::pair<std::string, Box>> elements;
  for (const auto& child : area->children()) {
    if (child->activeSelf() || !c.shownOnly) elements.emplace_back(child->name(), BoxOf(*child));
  }
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const auto& [name, box] = elements[i];
    EXPECT_GE(box.x, safe.x) << name;
    EXPECT_LE(box.Right(), safe.Right() + 0.01f) << name;
    EXPECT_GE(box.y, safe.y + scene::kBannerBand * unit - 0.01f) << name << " reaches into the banner band";
    EXPECT_LE(box.Bottom(), safe.Bottom() + 0.01f) << name;
    for (std::size_t j = i + 1; j < elements.size(); ++j) {
      const std::string& other = elements[j].first;
      const bool layered = std::any_of(c.layered.begin(), c.layered.end(), [&](const auto& pair) {
        return (name == pair.first && other == pair.second) || (name == pair.second && other == pair.first);
      });
      if (!layered) {
        EXPECT_FALSE(Overlap(box, elements[j].second)) << name << " overlaps " << other;
      }
    }
  }

  // Tap targets: large enough and apart from each other (a hidden button takes no tap).
  std::vector<std::pair<std::string, Box>> targets;
  ForEachBelow(*panel, [&](engine::GameObject& o) {
    if (o.GetComponent<engine::PointerTrigger>() != nullptr && o.IsVisible()) targets.emplace_back(o.name(), BoxOf(o));
  });
  EXPECT_FALSE(targets.empty());  // the walk reached the buttons
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const auto& [name, box] = targets[i];
    if (screen.fullSize) {
      EXPECT_GE(box.w, scene::reach::kTarget * px) << name;
      EXPECT_GE(box.h, scene::reach::kTarget * px) << name;
    }
    for (std::size_t j = i + 1; j < targets.size(); ++j) {
      EXPECT_GE(Separation(box, targets[j].second), scene::reach::kTargetGap * unit - 0.01f)
          << name << " and " << targets[j].first;
    }
  }
  for (const char* answer : c.answers) {
    for (const char* below : c.belowAnswers) {
      const engine::GameObject* answerObject = scene().FindPath(std::string(c.panel) + "/" + answer);
      const engine::GameObject* belowObject = scene().FindPath(std::string(c.panel) + "/" + below);
      ASSERT_TRUE(answerObject != nullptr && belowObject != nullptr) << answer << " " << below;
      const Box a = BoxOf(*answerObject), b = BoxOf(*belowObject);
      EXPECT_GE(b.y - a.Bottom(), scene::reach::kAnswerRowGap * unit - 0.01f) << answer << " and " << below;
    }
  }

  // Text: never below its smallest size as drawn, and with room for its current text so
  // that the renderer does not shrink it.
  int labels = 0;
  ForEachBelow(*panel, [&](engine::GameObject& o) {
    const auto* label = o.GetComponent<engine::TextLabel>();
    if (label == nullptr) return;
    ++labels;
    const float scale = UnitScale(o);
    EXPECT_GE(label->fontSize * scale / px, SmallestSize(o.name()) - 0.01f) << o.Path();
    // The answer marks are single symbols drawn across their button, not lines of text.
    if (o.name() == "CorrectMark" || o.name() == "WrongMark") return;
    const Box box = BoxOf(o);
    EXPECT_LE(testing_support::EstimatedLines(label->text, label->fontSize, label->bold, box.w / scale),
              MaxLines(o.name()))
        << o.Path() << ": " << label->text;
    EXPECT_TRUE(testing_support::FitsBox(label->text, *label, box.w / scale, box.h / scale))
        << o.Path() << ": " << label->text;
  });
  EXPECT_GT(labels, 0);

  // Pictures stand at their natural size, so the text in them keeps its size.
  ForEachBelow(*panel, [&](engine::GameObject& o) {
    const auto* picture = o.GetComponent<engine::Picture>();
    if (picture == nullptr || picture->asset == nullptr) return;
    const Box box = BoxOf(o);
    EXPECT_FLOAT_EQ(box.w, static_cast<float>(picture->asset->width) * unit) << o.Path();
    EXPECT_FLOAT_EQ(box.h, static_cast<float>(picture->asset->height) * unit) << o.Path();
  });
}

TEST_P(Layout, EveryPanelKeepsItsSizesAndGaps) {
  for (const PanelCase& c : Panels()) {
    SCOPED_TRACE(c.panel);
    Visit(c);
    if (HasFatalFailure()) return;
    CheckPanel(c);
  }
}

INSTANTIATE_TEST_SUITE_P(, Layout, ::testing::ValuesIn(kScreens), [](const auto& info) {
  std::string name;
  for (const char* p = info.param.name; *p != '\0'; ++p)
    name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
});

// Every text the displayers write fits the label it goes into, at the label's size: the
// lesson and question titles on one line, the quiz's revealed lines in their two lines,
// every answer in its button.
TEST(LayoutTexts, EveryCatalogueTextFitsItsLabel) {
  Driver d;
  engine::Scene& scene = d.app().scene();
  auto expectFits = [&](const std::string& path, const std::string& text, int maxLines) {
    engine::GameObject* object = scene.FindPath(path);
    ASSERT_NE(object, nullptr) << path;
    const engine::TextLabel& label = *object->GetComponent<engine::TextLabel>();
    const engine::Rect box = scene.PlacementOf(*object).rect;
    EXPECT_LE(testing_support::EstimatedLines(text, label.fontSize, label.bold, box.width), maxLines)
        << path << ": " << text;
    EXPECT_TRUE(testing_support::FitsBox(text, label, box.width, box.height)) << path << ": " << text;
  };
  for (int v = 0; v < 70; ++v) {
    expectFits("LESSON_CONTENT/titleText",
               std::string(LessonContentScene::LessonTitle(static_cast<GameEnum::LessonContent>(v))), 1);
  }
  const auto& tests = *d.app().wiring().lessons.testContentsManager;
  for (int v = 0; v < 41; ++v) {
    const auto& question = tests.GetTestContent(static_cast<GameEnum::TestContent>(v));
    expectFits("LESSON_TEST/titleText", question.GetTitle(), 1);
    for (int n = 1; n <= 4; ++n) {
      expectFits("LESSON_TEST/ANSWER" + std::to_string(n) + "/Text", question.GetAnswerText(n), 1);
    }
  }
  const auto& quizzes = *d.app().wiring().quiz.quizContentsManager;
  for (int q = 0; q < 30; ++q) {
    SCOPED_TRACE("quiz " + std::to_string(q));
    const QuizContentScene::QuizContent& quiz = quizzes.GetQuizContent(q);
    expectFits("QUIZ_CONTENT/fanAnswerText", quiz.GetCorrectAnswerText(GameEnum::QuizProgress::FAN), 2);
    expectFits("QUIZ_CONTENT/scoreAnswerText", quiz.GetCorrectAnswerText(GameEnum::QuizProgress::SCORE), 2);
    for (auto stage : {GameEnum::QuizProgress::FAN, GameEnum::QuizProgress::FU, GameEnum::QuizProgress::SCORE}) {
      const auto& choices = *quiz.GetSelectAnswers(stage);
      for (int n = 0; n < 4; ++n) {
        expectFits("QUIZ_CONTENT/ANSWER" + std::to_string(n + 1) + "/Text", choices[static_cast<std::size_t>(n)], 1);
      }
    }
  }
  // The captions the displayers put on the following buttons.
  expectFits("LESSON_CONTENT/FOLLOWING/Text", "実力テストに挑戦　＞＞", 1);
  expectFits("LESSON_TEST/FOLLOWING/Text", "レッスン選択画面へ", 1);
}

}  // namespace
