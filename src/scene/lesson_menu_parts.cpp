#include "scene/lesson_menu_parts.h"

#include <cctype>

#include "content/records.h"
#include "lessons/lesson_content.h"
#include "menus/lesson_position.h"
#include "scene/framework_parts.h"
#include "scene/wiring.h"
#include "text/table.h"

namespace scene {

using Util::GameEnum;

namespace {

constexpr float kHeadingY = kBannerBand + 20.0f;

// The chapter menu: seven buttons of the standard height under the heading.
constexpr float kChapterButtonY = kBannerBand + 140.0f;
constexpr float kChapterButtonStep = look::kButtonHeight + reach::kTargetGap;

// A paragraph menu lists the chapter's paragraphs (chapter 4 has eight) under the
// heading, and keeps its four fixed actions in a bar at the bottom: back, start, summary
// and test.
constexpr float kParagraphHeadingHeight = 80.0f;
constexpr float kParagraphButtonY = kBannerBand + 110.0f;
constexpr float kParagraphButtonStep = reach::kTarget + reach::kTargetGap;
constexpr float kParagraphCaptionSize = 44.0f;
constexpr float kBarBottom = 60.0f;
constexpr float kBarButtonWidth = (kDesignWidth - 2 * 40.0f - 3 * reach::kTargetGap) / 4.0f;
constexpr float kBarCaptionSize = 38.0f;

constexpr float kMenuButtonX = 90.0f;
constexpr float kMenuButtonWidth = 900.0f;

bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
  }
  return true;
}

}  // namespace

std::string ParagraphName(std::string_view firstPageTitle) {
  // Strip a trailing "(k/n)" and the space before it ("When a Hand Is Mangan (1/2)");
  // "(数え)" inside a title stays.
  const auto open = firstPageTitle.rfind('(');
  if (open != std::string_view::npos && firstPageTitle.back() == ')') {
    const std::string_view count = firstPageTitle.substr(open + 1, firstPageTitle.size() - open - 2);
    const auto slash = count.find('/');
    if (slash != std::string_view::npos && IsDigits(count.substr(0, slash)) && IsDigits(count.substr(slash + 1))) {
      std::string_view name = firstPageTitle.substr(0, open);
      while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
      return std::string(name);
    }
  }
  return std::string(firstPageTitle);
}

void LessonMenuParts::Build(BuildContext& context, FrameworkParts& framework) {
  selectChapterFacade = &context.systems.AddComponent<SelectChapterScene::SelectChapterFacade>();
  selectParagraphFacade = &context.systems.AddComponent<SelectParagraphScene::SelectParagraphFacade>();
  BuildChapterMenu(context, framework);
  for (const content::ChapterRecord& chapter : content::ChapterRecords())
    BuildParagraphMenu(context, framework, chapter);
}

void LessonMenuParts::BuildChapterMenu(BuildContext& context, FrameworkParts& framework) {
  using Button = GameEnum::SelectChapterSceneButton;
  chapterPanel = &framework.AddPanel(context, GameEnum::Canvas::SELECT_LESSON_CHAPTER);
  engine::GameObject& area = AddSafeArea(*chapterPanel);
  AddLabel(area, "Heading", text::Text("lesson_menu.heading"), Box{40, kHeadingY, 1000, 100}, Edge::Top,
           look::kHeadingSize)
      .bold = true;

  auto add = [&](Button value, const std::string& caption, float y) {
    engine::GameObject& button =
        AddButton(area, std::string(Util::ToName(value)), caption,
                  Box{kMenuButtonX, y, kMenuButtonWidth, look::kButtonHeight}, context.feedback);
    auto& event = button.AddComponent<SelectChapterScene::SelectChapterButtonEvent>();
    event.selectChapterFacade = selectChapterFacade;
    event.selectChapterSceneButton = value;
  };
  // SELECT_CHAPTERn opens CHAPTERn.
  for (const content::ChapterRecord& chapter : content::ChapterRecords()) {
    const int i = static_cast<int>(chapter.chapter);
    add(static_cast<Button>(i), std::string(chapter.name),
        kChapterButtonY + static_cast<float>(i) * kChapterButtonStep);
  }
  // The summary-only run and back sit a little apart from the chapters.
  const float summaryY = kChapterButtonY + 5.0f * kChapterButtonStep + 30.0f;
  add(Button::SELECT_SUMMARY_ONLY, text::Text("lesson_menu.summary_only"), summaryY);
  add(Button::BACK_TITLE, text::Text("lesson_menu.back_title"), summaryY + kChapterButtonStep + 30.0f);
}

void LessonMenuParts::BuildParagraphMenu(BuildContext& context, FrameworkParts& framework,
                                         const content::ChapterRecord& chapter) {
  using Button = GameEnum::SelectParagraphSceneButton;
  const GameEnum::LessonChapter chapterValue = chapter.chapter;
  engine::GameObject& panel = framework.AddPanel(context, chapter.paragraphMenu);
  paragraphPanels.at(static_cast<std::size_t>(chapterValue)) = &panel;
  engine::GameObject& area = AddSafeArea(panel);
  AddLabel(area, "Heading", std::string(chapter.name), Box{40, kHeadingY, 1000, kParagraphHeadingHeight}, Edge::Top,
           52.0f)
      .bold = true;

  auto add = [&](Button value, const std::string& caption, Box box, Edge edge, float captionSize) {
    engine::GameObject& button =
        AddButton(area, std::string(Util::ToName(value)), caption, box, context.feedback, edge);
    Caption(button).fontSize = captionSize;
    auto& event = button.AddComponent<SelectParagraphScene::SelectParagraphButtonEvent>();
    event.selectParagraphFacade = selectParagraphFacade;
    event.selectParagraphSceneButton = value;
  };
  // One button for each paragraph the chapter has; paragraph 0 is the overview.
  for (int paragraph = 0;; ++paragraph) {
    const auto first = Util::ParagraphFirstLesson(chapterValue, paragraph);
    if (!first) break;
    const auto value = static_cast<Button>(static_cast<int>(Button::SELECT_PARAGRAPH0) + paragraph);
    const float y = kParagraphButtonY + static_cast<float>(paragraph) * kParagraphButtonStep;
    add(value,
        paragraph == 0 ? text::Text("lesson_menu.overview") : ParagraphName(LessonContentScene::LessonTitle(*first)),
        Box{kMenuButtonX, y, kMenuButtonWidth, reach::kTarget}, Edge::Top, kParagraphCaptionSize);
  }
  const std::pair<Button, std::string> bar[] = {{Button::BACK_SELECT_CHAPTER, text::Text("button.back")},
                                                {Button::START_LESSON, text::Text("lesson_menu.start")},
                                                {Button::SELECT_SUMMARY, text::Text("lesson_menu.summary")},
                                                {Button::SELECT_TEST, text::Text("lesson_menu.test")}};
  for (std::size_t i = 0; i < std::size(bar); ++i) {
    const float x = 40.0f + static_cast<float>(i) * (kBarButtonWidth + reach::kTargetGap);
    add(bar[i].first, bar[i].second, Box{x, kBarBottom, kBarButtonWidth, reach::kTarget}, Edge::Bottom,
        kBarCaptionSize);
  }
}

void LessonMenuParts::Wire(Wiring& wiring) {
  const LessonParts& lessons = wiring.lessons;
  selectChapterFacade->canvasSwitcher = wiring.framework.canvasSwitcher;
  selectChapterFacade->currentLessonManager = lessons.currentLessonManager;
  selectChapterFacade->currentTestManager = lessons.currentTestManager;
  selectChapterFacade->currentChapterManager = lessons.currentChapterManager;
  selectChapterFacade->lessonContentFacade = lessons.lessonContentFacade;

  selectParagraphFacade->canvasSwitcher = wiring.framework.canvasSwitcher;
  selectParagraphFacade->currentLessonManager = lessons.currentLessonManager;
  selectParagraphFacade->lessonContentFacade = lessons.lessonContentFacade;
  selectParagraphFacade->currentChapterManager = lessons.currentChapterManager;
  selectParagraphFacade->currentTestManager = lessons.currentTestManager;
  selectParagraphFacade->lessonTestFacade = lessons.lessonTestFacade;
}

void LessonMenuParts::State(ValueList&) const {}

void LessonMenuParts::Config(ValueList&) const {}

}  // namespace scene
