#include "scene/routes.h"

#include <stdexcept>

namespace scene {

namespace {

using Canvas = Util::GameEnum::Canvas;

std::vector<RouteStep> MakeRoutes() {
  auto name = [](Canvas panel) { return std::string(Util::ToName(panel)); };
  auto step = [&](Canvas panel, Canvas from, const char* button, const char* back) {
    return RouteStep{panel, from, name(from) + "/" + button, name(panel) + "/" + back, name(panel), name(from)};
  };
  std::vector<RouteStep> steps = {{Canvas::TITLE, Canvas::TITLE, "", "", name(Canvas::TITLE), name(Canvas::TITLE)},
                                  step(Canvas::SELECT_LESSON_CHAPTER, Canvas::TITLE, "LESSON_MODE", "BACK_TITLE")};
  const Canvas chapters[] = {Canvas::SELECT_CHAPTER1_PARAGRAPH, Canvas::SELECT_CHAPTER2_PARAGRAPH,
                             Canvas::SELECT_CHAPTER3_PARAGRAPH, Canvas::SELECT_CHAPTER4_PARAGRAPH,
                             Canvas::SELECT_CHAPTER5_PARAGRAPH};
  for (int c = 0; c < 5; ++c) {
    const std::string button = "SELECT_CHAPTER" + std::to_string(c + 1);
    steps.push_back(step(chapters[c], Canvas::SELECT_LESSON_CHAPTER, button.c_str(), "BACK_SELECT_CHAPTER"));
  }
  // The viewer and the test serve every chapter; they are reached through the first.
  steps.push_back(
      step(Canvas::LESSON_CONTENT, Canvas::SELECT_CHAPTER1_PARAGRAPH, "SELECT_PARAGRAPH1", "BACK_SELECT_PARAGRAPH"));
  steps.push_back(step(Canvas::LESSON_TEST, Canvas::SELECT_CHAPTER1_PARAGRAPH, "SELECT_TEST", "BACK_SELECT_PARAGRAPH"));
  steps.push_back(step(Canvas::SELECT_QUIZ_TYPE, Canvas::TITLE, "QUIZ_MODE", "BACK_TITLE"));
  steps.push_back(step(Canvas::QUIZ_CONTENT, Canvas::SELECT_QUIZ_TYPE, "FAN_FU_SCORE", "BACK_SELECT_QUIZ"));
  steps.push_back(step(Canvas::SCORE_VIEW, Canvas::TITLE, "SCORE_VIEW_MODE", "BACK_TITLE"));
  steps.push_back(step(Canvas::ABOUT_APP, Canvas::TITLE, "ABOUT_APP_MODE", "BACK_TITLE"));
  steps.push_back(step(Canvas::DRILL_MENU, Canvas::TITLE, "DRILL_MODE", "BACK_TITLE"));
  steps.push_back(step(Canvas::DRILL_CONTENT, Canvas::DRILL_MENU, "START_DRILL", "BACK_DRILL_MENU"));
  // A round ends on its summary after its last hand, or here when the learner ends it; a
  // new round leads back.
  steps.push_back(step(Canvas::DRILL_SUMMARY, Canvas::DRILL_CONTENT, "END_ROUND", "NEXT_ROUND"));
  steps.push_back(step(Canvas::STATS_VIEW, Canvas::TITLE, "STATS_MODE", "BACK_TITLE"));
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].panel != static_cast<Canvas>(i)) throw std::logic_error("the routes are not in panel order");
  }
  if (steps.size() != static_cast<std::size_t>(Util::GameEnum::CanvasCount)) {
    throw std::logic_error("a panel has no route");
  }
  return steps;
}

}  // namespace

const std::vector<RouteStep>& Routes() {
  static const std::vector<RouteStep> routes = MakeRoutes();
  return routes;
}

const RouteStep& RouteOf(Canvas panel) { return Routes().at(static_cast<std::size_t>(panel)); }

std::vector<std::string> ClicksTo(Canvas panel) {
  std::vector<std::string> clicks;
  for (const RouteStep* s = &RouteOf(panel); !s->button.empty(); s = &RouteOf(s->from)) {
    clicks.insert(clicks.begin(), s->button);
    if (clicks.size() > Routes().size()) throw std::logic_error("the routes form a loop");
  }
  return clicks;
}

}  // namespace scene
