#include "scene/lesson_parts.h"

#include <string>

#include "art/catalog.h"
#include "scene/framework_parts.h"
#include "scene/wiring.h"
#include "text/table.h"

namespace scene {

using Util::GameEnum;

namespace {

// The row of three screen buttons under the viewer's and the test screen's content.
constexpr float kRowPreviousX = 40.0f;
constexpr float kRowSmallWidth = 230.0f;
constexpr float kRowBackX = kRowPreviousX + kRowSmallWidth + reach::kTargetGap;
constexpr float kRowFollowingX = kRowBackX + kRowSmallWidth + reach::kTargetGap;
constexpr float kRowFollowingWidth = kDesignWidth - 40.0f - kRowFollowingX;
// Sized so that "実力テストに挑戦　＞＞" sits inside the following button.
constexpr float kRowCaptionSize = 40.0f;

constexpr std::string_view kPreviousCaption = text::Key("button.previous");
// The button row sits this far above the bottom of the safe area.
constexpr float kRowBottom = 60.0f;
constexpr std::string_view kBackCaption = text::Key("lesson.back_menu");

// Sized so that the longest page title, "5.基本点と得点の受け渡し　まとめ(1/2)", fits in
// one line of 1000 units, and the longest question title alike.
constexpr float kLessonTitleSize = 46.0f;
constexpr float kTestTitleSize = 48.0f;

// The viewer's and the test screen's row of three screen buttons at the bottom of the
// safe area: previous, back to the paragraph menu and following, named after their
// values. `bind(event, value)` wires the screen's button event on each.
struct NavigationRow {
  engine::GameObject* previous;
  engine::GameObject* back;
  engine::GameObject* following;
};

template <class Event, class Button, class Bind>
NavigationRow AddNavigationRow(engine::GameObject& area, const ButtonFeedback& feedback, Bind bind) {
  struct Place {
    Button value;
    std::string_view caption;  // its key
    float x;
    float width;
  };
  const Place places[] = {
      {Button::PREVIOUS, kPreviousCaption, kRowPreviousX, kRowSmallWidth},
      {Button::BACK_SELECT_PARAGRAPH, kBackCaption, kRowBackX, kRowSmallWidth},
      {Button::FOLLOWING, text::Key("button.next"), kRowFollowingX, kRowFollowingWidth},
  };
  engine::GameObject* buttons[3] = {};
  for (std::size_t i = 0; i < 3; ++i) {
    const Place& place = places[i];
    engine::GameObject& button =
        AddButton(area, std::string(Util::ToName(place.value)), text::Text(place.caption),
                  Box{place.x, kRowBottom, place.width, look::kButtonHeight}, feedback, Edge::Bottom);
    Caption(button).fontSize = kRowCaptionSize;
    bind(button.AddComponent<Event>(), place.value);
    buttons[i] = &button;
  }
  return NavigationRow{buttons[0], buttons[1], buttons[2]};
}

}  // namespace

void LessonParts::Build(BuildContext& context, FrameworkParts& framework) {
  BuildPosition(context);
  BuildViewer(context, framework);
  BuildTest(context, framework);
}

void LessonParts::BuildPosition(BuildContext& context) {
  engine::GameObject& systems = context.systems;
  currentChapterManager = &systems.AddComponent<Util::CurrentChapterManager>();
  currentLessonManager = &systems.AddComponent<Util::CurrentLessonManager>();
  currentTestManager = &systems.AddComponent<Util::CurrentTestManager>();
  selectParagraphCanvasGetter = &systems.AddComponent<Util::SelectParagraphCanvasGetter>();
  // One chapter for all of them: the menus, the viewer and the test share the position.
  currentLessonManager->currentChapterManager = currentChapterManager;
  currentTestManager->currentChapterManager = currentChapterManager;
  selectParagraphCanvasGetter->currentChapterManager = currentChapterManager;
}

void LessonParts::BuildViewer(BuildContext& context, FrameworkParts& framework) {
  using Button = GameEnum::LessonContentSceneButton;
  engine::GameObject& systems = context.systems;
  lessonSpritesManager = &systems.AddComponent<LessonContentScene::LessonSpritesManager>();
  lessonSpritesManager->sprites = context.assets.List("lesson");
  lessonContentsManager = &systems.AddComponent<LessonContentScene::LessonContentsManager>();
  lessonContentsManager->lessonSpritesManager = lessonSpritesManager;
  lessonDisplayer = &systems.AddComponent<LessonContentScene::LessonDisplayer>();
  lessonContentFacade = &systems.AddComponent<LessonContentScene::LessonContentFacade>();

  lessonPanel = &framework.AddPanel(context, GameEnum::Canvas::LESSON_CONTENT);
  engine::GameObject& area = AddSafeArea(*lessonPanel);
  const float titleY = kBannerBand + 20.0f;
  auto& title = AddLabel(area, "titleText", "", Box{40, titleY, 1000, 90}, Edge::Top, kLessonTitleSize);
  title.bold = true;
  const float imageY = titleY + 100.0f;
  // The picture hangs under the title and the buttons stand at the bottom, so a taller
  // screen adds space between them.
  auto& image =
      AddPicture(area, "lessonImage", nullptr,
                 Box{40, imageY, static_cast<float>(art::kLessonWidth), static_cast<float>(art::kLessonHeight)});

  const ButtonFeedback& fb = context.feedback;
  const NavigationRow row = AddNavigationRow<LessonContentScene::LessonContentButtonEvent, Button>(
      area, fb, [this](LessonContentScene::LessonContentButtonEvent& event, Button value) {
        event.lessonContentFacade = lessonContentFacade;
        event.lessonContentSceneButton = value;
      });
  lessonPrevious = row.previous;
  lessonBack = row.back;
  lessonFollowing = row.following;

  lessonDisplayer->currentLessonManager = currentLessonManager;
  lessonDisplayer->lessonContentsManager = lessonContentsManager;
  lessonDisplayer->titleText = &title;
  lessonDisplayer->lessonImage = &image;
  lessonDisplayer->followingButtonText = &Caption(*lessonFollowing);
  lessonDisplayer->followingButtonEventTrigger = &Trigger(*lessonFollowing);

  lessonContentFacade->currentLessonManager = currentLessonManager;
  lessonContentFacade->lessonDisplayer = lessonDisplayer;
  lessonContentFacade->lessonContentsManager = lessonContentsManager;
  lessonContentFacade->selectParagraphCanvasGetter = selectParagraphCanvasGetter;
  lessonContentFacade->currentTestManager = currentTestManager;
  lessonContentFacade->currentChapterManager = currentChapterManager;
}

void LessonParts::BuildTest(BuildContext& context, FrameworkParts& framework) {
  using Button = GameEnum::LessonTestSceneButton;
  engine::GameObject& systems = context.systems;
  testSpritesManager = &systems.AddComponent<LessonTest::TestSpritesManager>();
  testSpritesManager->sprites = context.assets.List("test");
  testContentsManager = &systems.AddComponent<LessonTest::TestContentsManager>();
  testContentsManager->testSpritesManager = testSpritesManager;
  testDisplayer = &systems.AddComponent<LessonTest::LessonTestDisplayer>();
  lessonTestFacade = &systems.AddComponent<LessonTestFacade>();

  testPanel = &framework.AddPanel(context, GameEnum::Canvas::LESSON_TEST);
  engine::GameObject& area = AddSafeArea(*testPanel);
  const float titleY = kBannerBand + 15.0f;
  auto& title = AddLabel(area, "titleText", "", Box{40, titleY, 1000, 85}, Edge::Top, kTestTitleSize);
  title.bold = true;
  const float imageY = titleY + 95.0f;
  // The picture hangs under the title; from the bottom up stand the button row and the
  // 2 x 2 answers.
  const ButtonFeedback& fb = context.feedback;
  const float rowY = kRowBottom;
  constexpr float kAnswerGap = reach::kTargetGap;
  constexpr float kAnswerWidth = (kDesignWidth - 2 * 40.0f - kAnswerGap) / 2.0f;
  constexpr float kAnswerHeight = reach::kTarget;
  const float gridBottom = rowY + look::kButtonHeight + reach::kAnswerRowGap;
  auto& image = AddPicture(area, "testImage", nullptr,
                           Box{40, imageY, static_cast<float>(art::kTestWidth), static_cast<float>(art::kTestHeight)});

  for (int i = 0; i < GameEnum::AnswerButtonCount; ++i) {
    const auto value = static_cast<GameEnum::AnswerButton>(i);
    const float x = 40.0f + static_cast<float>(i % 2) * (kAnswerWidth + kAnswerGap);
    const float y = gridBottom + static_cast<float>(1 - i / 2) * (kAnswerHeight + kAnswerGap);
    engine::GameObject& button = AddAnswerButton(area, std::string(Util::ToName(value)),
                                                 Box{x, y, kAnswerWidth, kAnswerHeight}, fb, Edge::Bottom);
    auto& event = button.AddComponent<LessonTest::TestAnswerButtonEvent>();
    event.lessonTestFacade = lessonTestFacade;
    event.lessonTestAnswerButton = value;
    answerButtons[static_cast<std::size_t>(i)] = &button;
  }

  BuildCoach(context, area, imageY + static_cast<float>(art::kTestHeight), gridBottom + 2 * kAnswerHeight + kAnswerGap);

  const NavigationRow row = AddNavigationRow<LessonTest::LessonTestButtonEvent, Button>(
      area, fb, [this](LessonTest::LessonTestButtonEvent& event, Button value) {
        event.lessonTestFacade = lessonTestFacade;
        event.lessonTestSceneButton = value;
      });
  testPrevious = row.previous;
  testBack = row.back;
  testFollowing = row.following;

  testDisplayer->currentTestManager = currentTestManager;
  testDisplayer->testContentsManager = testContentsManager;
  testDisplayer->titleText = &title;
  testDisplayer->followingButtonText = &Caption(*testFollowing);
  testDisplayer->testImage = &image;
  testDisplayer->answer1Text = &Caption(*answerButtons[0]);
  testDisplayer->answer2Text = &Caption(*answerButtons[1]);
  testDisplayer->answer3Text = &Caption(*answerButtons[2]);
  testDisplayer->answer4Text = &Caption(*answerButtons[3]);

  lessonTestFacade->currentTestManager = currentTestManager;
  lessonTestFacade->testDisplayer = testDisplayer;
  lessonTestFacade->testContentsManager = testContentsManager;
  lessonTestFacade->selectParagraphCanvasGetter = selectParagraphCanvasGetter;
  lessonTestFacade->lessonContentFacade = lessonContentFacade;
  lessonTestFacade->currentLessonManager = currentLessonManager;
  lessonTestFacade->currentChapterManager = currentChapterManager;
  // While a mark is shown no button of the screen reacts, and the answers fade out so
  // that the mark reads clearly on its button.
  for (engine::GameObject* button : answerButtons) {
    lessonTestFacade->allButtonEventTrigger.push_back(&Trigger(*button));
    lessonTestFacade->transitTextComponents.push_back(&Caption(*button));
  }
  for (engine::GameObject* button : {testPrevious, testBack, testFollowing}) {
    lessonTestFacade->allButtonEventTrigger.push_back(&Trigger(*button));
  }
}

void LessonParts::BuildCoach(BuildContext& context, engine::GameObject& area, float top, float answersTop) {
  // The hint after a wrong answer is read at the body size, in the room between the
  // picture and the answers, which a taller screen makes larger: it runs from under the
  // picture down to the first-try line, which sits just above the answers.
  // On the shortest safe area that room is 102 units: one line of hint and the first-try
  // line at the smallest text size just fit.
  constexpr float kFirstTrySize = reach::kMinText;
  constexpr float kFirstTryHeight = 43.5f;
  constexpr float kGap = 2.0f;
  auto& hint =
      AddLabel(area, "hintText", "", Box{40, top + kGap, kDesignWidth - 80, answersTop + kFirstTryHeight + kGap},
               Edge::Stretch, look::kBodyTextSize);
  hint.color = look::kBadge;
  hint.verticalCenter = false;  // just under the picture it speaks of
  auto& firstTry = AddLabel(area, "firstTryText", "", Box{40, answersTop + kGap, kDesignWidth - 80, kFirstTryHeight},
                            Edge::Bottom, kFirstTrySize);
  firstTry.bold = true;
  lessonTestCoach = &context.systems.AddComponent<LessonTest::LessonTestCoach>();
  lessonTestCoach->currentTestManager = currentTestManager;
  lessonTestCoach->testContentsManager = testContentsManager;
  lessonTestCoach->hintText = &hint;
  lessonTestCoach->firstTryText = &firstTry;
  lessonTestFacade->lessonTestCoach = lessonTestCoach;
}

void LessonParts::Wire(Wiring& wiring) {
  lessonContentFacade->canvasSwitcher = wiring.framework.canvasSwitcher;
  lessonContentFacade->lessonTestFacade = lessonTestFacade;
  lessonTestFacade->canvasSwitcher = wiring.framework.canvasSwitcher;
}

void LessonParts::State(ValueList& out) const {
  out.emplace_back("chapter", std::string(Util::ToName(currentChapterManager->GetCurrentChapter())));
  out.emplace_back("lesson", std::string(Util::ToName(currentLessonManager->GetCurrentLessonContentEnum())));
  out.emplace_back("test", std::string(Util::ToName(currentTestManager->GetCurrentTestContentEnum())));
}

void LessonParts::Config(ValueList&) const {}

}  // namespace scene
