#include "scene/quiz_parts.h"

#include <array>
#include <string>

#include "art/catalog.h"
#include "scene/framework_parts.h"
#include "scene/wiring.h"
#include "text/table.h"

namespace scene {

using Util::GameEnum;

namespace {

// The quiz screen, top to bottom below the banner band: the hand, the han answer, the fu
// picture and the score answer hang from the top; the row of four answers and, a wider
// gap below it, the three screen buttons stand at the bottom, so a taller screen adds
// space between the two groups.
constexpr float kMargin = 40.0f;
constexpr float kContentWidth = kDesignWidth - 2 * kMargin;
constexpr float kRevealTextSize = 48.0f;  // the longest answer texts take two lines
constexpr float kRevealHeight = 140.0f;   // two lines of kRevealTextSize
constexpr float kGap = 6.0f;
constexpr float kQuizImageTop = kBannerBand + 10.0f;                    // 180
constexpr float kFanTextTop = kQuizImageTop + art::kQuizHeight + kGap;  // 664
constexpr float kFuImageTop = kFanTextTop + kRevealHeight + kGap;       // 810
constexpr float kScoreTextTop = kFuImageTop + art::kFuHeight + kGap;    // 1416
constexpr float kScoreTextBottom = kScoreTextTop + kRevealHeight;       // 1556
// Measured from the bottom of the safe area.
constexpr float kSceneButtonBottom = 40.0f;
constexpr float kAnswerBottom = kSceneButtonBottom + reach::kTarget + reach::kAnswerRowGap;  // 220
constexpr float kAnswerTop = kAnswerBottom + reach::kTarget;                                 // 352
constexpr float kAnswerWidth = (kContentWidth - 3 * reach::kTargetGap) / 4.0f;               // 232
constexpr float kAnswerTextSize = 40.0f;  // "70符(満貫)" fits the answer's width
// The screen needs this much height to stand at full size; a shorter safe area scales it.
constexpr float kQuizDesignHeight = kScoreTextBottom + 12.0f + kAnswerTop;  // 1920

// One button and note per quiz type, in the order of GameEnum::QuizType; a type added
// without its texts stops the build rather than reading past the end.
struct TypeTexts {
  std::string_view caption;  // the keys of its texts
  std::string_view note;
};
constexpr auto kTypeTexts = std::to_array<TypeTexts>({
    {text::Key("quiz_menu.fan_fu_score"), text::Key("quiz_menu.fan_fu_score.note")},
    {text::Key("quiz_menu.fan_fu"), text::Key("quiz_menu.fan_fu.note")},
    {text::Key("quiz_menu.fu"), text::Key("quiz_menu.fu.note")},
    {text::Key("quiz_menu.score"), text::Key("quiz_menu.score.note")},
});
static_assert(kTypeTexts.size() == GameEnum::QuizTypeCount);
// The menu's buttons are the quiz types, in the same order, and then the way back.
static_assert(static_cast<int>(GameEnum::SelectQuizTypeButton::BACK_TITLE) == GameEnum::QuizTypeCount);
static_assert(GameEnum::SelectQuizTypeButtonCount == GameEnum::QuizTypeCount + 1);

}  // namespace

// The panels are built last because their events copy the facade pointers and BuildQuizPanel
// writes through quizDisplayer and quizFacade, all of which are null until set here. The members
// are plain pointers to components on the systems object, and this struct frees none of them.
void QuizParts::Build(BuildContext& context, FrameworkParts& framework) {
  engine::GameObject& systems = context.systems;
  quizSpritesManager = &systems.AddComponent<QuizContentScene::QuizSpritesManager>();
  quizSpritesManager->quizSprites = context.assets.List("quiz");
  quizSpritesManager->answerSprites = context.assets.List("fu");
  quizContentsManager = &systems.AddComponent<QuizContentScene::QuizContentsManager>();
  quizContentsManager->quizSpritesManager = quizSpritesManager;
  quizTypeManager = &systems.AddComponent<Util::QuizTypeManager>();
  currentQuizManager = &systems.AddComponent<CurrentQuizManager>();
  currentQuizManager->quizContentsManager = quizContentsManager;
  quizDisplayer = &systems.AddComponent<QuizContentScene::QuizDisplayer>();
  quizDisplayer->quizContentsManager = quizContentsManager;
  quizFacade = &systems.AddComponent<QuizContentScene::QuizFacade>();
  quizFacade->quizDisplayer = quizDisplayer;
  quizFacade->currentQuizManager = currentQuizManager;
  quizFacade->quizTypeManager = quizTypeManager;
  quizFacade->quizContentsManager = quizContentsManager;
  // This facade needs quizFacade, so it follows it. Both facades hold the same quizTypeManager and
  // currentQuizManager, so the menu and the quiz screen work on one state.
  selectQuizTypeFacade = &systems.AddComponent<SelectQuizTypeScene::SelectQuizTypeFacade>();
  selectQuizTypeFacade->quizTypeManager = quizTypeManager;
  selectQuizTypeFacade->currentQuizManager = currentQuizManager;
  selectQuizTypeFacade->quizFacade = quizFacade;

  BuildSelectPanel(context, framework);
  BuildQuizPanel(context, framework);
}

void QuizParts::BuildSelectPanel(BuildContext& context, FrameworkParts& framework) {
  selectPanel = &framework.AddPanel(context, GameEnum::Canvas::SELECT_QUIZ_TYPE);
  engine::GameObject& area = AddSafeArea(*selectPanel);
  AddLabel(area, "Heading", text::Text("quiz_menu.heading"), Box{kMargin, kBannerBand + 30, kContentWidth, 120},
           Edge::Top, look::kHeadingSize)
      .bold = true;
  AddLabel(area, "Lead", text::Text("quiz_menu.lead"), Box{kMargin, kBannerBand + 160, kContentWidth, 70}, Edge::Top)
      .color = look::kDimText;

  const ButtonFeedback& fb = context.feedback;
  constexpr float kTypeTop = kBannerBand + 290.0f;  // 460
  constexpr float kTypeStep = 250.0f;               // button 150, note 64, gap 36
  for (int i = 0; i < GameEnum::QuizTypeCount; ++i) {
    const auto value = static_cast<GameEnum::SelectQuizTypeButton>(i);
    const TypeTexts& texts = kTypeTexts[static_cast<std::size_t>(i)];
    const float top = kTypeTop + kTypeStep * static_cast<float>(i);
    engine::GameObject& button = AddButton(area, std::string(Util::ToName(value)), text::Text(texts.caption),
                                           Box{140, top, 800, look::kButtonHeight}, fb);
    AddLabel(area, std::string(Util::ToName(value)) + "_Note", text::Text(texts.note),
             Box{kMargin, top + look::kButtonHeight + 4, kContentWidth, 60}, Edge::Top, 38.0f)
        .color = look::kDimText;
    selectButtons[static_cast<std::size_t>(i)] = &button;
  }
  selectButtons[static_cast<std::size_t>(GameEnum::SelectQuizTypeButton::BACK_TITLE)] = &AddButton(
      area, "BACK_TITLE", text::Text("button.to_title"), Box{140, 120, 800, look::kButtonHeight}, fb, Edge::Bottom);

  for (int i = 0; i < GameEnum::SelectQuizTypeButtonCount; ++i) {
    auto& event =
        selectButtons[static_cast<std::size_t>(i)]->AddComponent<SelectQuizTypeScene::SelectQuizButtonEvent>();
    event.selectQuizTypeFacade = selectQuizTypeFacade;
    event.selectQuizTypeButton = static_cast<GameEnum::SelectQuizTypeButton>(i);
  }
}

void QuizParts::BuildQuizPanel(BuildContext& context, FrameworkParts& framework) {
  quizPanel = &framework.AddPanel(context, GameEnum::Canvas::QUIZ_CONTENT);
  engine::GameObject& area = AddSafeArea(*quizPanel, kQuizDesignHeight);

  // The displayer writes the pictures and texts when a quiz is chosen.
  quizDisplayer->quizImage = &AddPicture(
      area, "quizImage", nullptr,
      Box{kMargin, kQuizImageTop, static_cast<float>(art::kQuizWidth), static_cast<float>(art::kQuizHeight)});
  quizDisplayer->fanAnswerText = &AddLabel(
      area, "fanAnswerText", "", Box{kMargin, kFanTextTop, kContentWidth, kRevealHeight}, Edge::Top, kRevealTextSize);
  quizDisplayer->fanAnswerText->bold = true;
  // Until the fu picture is revealed, a quiet card holds its place.
  const Box fuBox{kMargin, kFuImageTop, static_cast<float>(art::kFuWidth), static_cast<float>(art::kFuHeight)};
  auto& frame = AddPicture(area, "FuAnswerFrame", nullptr, fuBox);
  frame.tint = engine::Color{1.0f, 1.0f, 1.0f, 0.06f};
  frame.cornerRadius = look::kCornerRadius;
  AddLabel(*frame.gameObject(), "FuAnswerHint", text::Text("quiz.fu_answer_hint"), Box{40, 250, 920, 100}, Edge::Top,
           40.0f)
      .color = look::kDimText;
  quizDisplayer->fuAnswerImage =
      &AddPicture(area, "fuAnswerImage", nullptr,
                  Box{kMargin, kFuImageTop, static_cast<float>(art::kFuWidth), static_cast<float>(art::kFuHeight)});
  quizDisplayer->fuAnswerImage->drawn = false;
  quizDisplayer->scoreAnswerText =
      &AddLabel(area, "scoreAnswerText", "", Box{kMargin, kScoreTextTop, kContentWidth, kRevealHeight}, Edge::Top,
                kRevealTextSize);
  quizDisplayer->scoreAnswerText->bold = true;

  const ButtonFeedback& fb = context.feedback;
  for (int i = 0; i < GameEnum::AnswerButtonCount; ++i) {
    const auto value = static_cast<GameEnum::AnswerButton>(i);
    const float x = kMargin + static_cast<float>(i) * (kAnswerWidth + reach::kTargetGap);
    engine::GameObject& button = AddAnswerButton(area, std::string(Util::ToName(value)),
                                                 Box{x, kAnswerBottom, kAnswerWidth, reach::kTarget}, fb, Edge::Bottom);
    auto& event = button.AddComponent<QuizContentScene::QuinAnswerEvent>();
    event.quizFacade = quizFacade;
    event.quizAnswerButton = value;
    answerButtons[static_cast<std::size_t>(i)] = &button;
    quizDisplayer->answerTexts[static_cast<std::size_t>(i)] = &Caption(button);
  }

  const auto captions =
      std::to_array<std::string>({text::Text("button.back"), text::Text("quiz.show_answer"), text::Text("quiz.next")});
  static_assert(captions.size() == GameEnum::QuizSceneButtonCount);
  constexpr float kSceneButtonWidth = (kContentWidth - 2 * reach::kTargetGap) / 3.0f;
  for (int i = 0; i < GameEnum::QuizSceneButtonCount; ++i) {
    const auto value = static_cast<GameEnum::QuizSceneButton>(i);
    const float x = kMargin + static_cast<float>(i) * (kSceneButtonWidth + reach::kTargetGap);
    engine::GameObject& button =
        AddButton(area, std::string(Util::ToName(value)), captions[static_cast<std::size_t>(i)],
                  Box{x, kSceneButtonBottom, kSceneButtonWidth, reach::kTarget}, fb, Edge::Bottom);
    auto& event = button.AddComponent<QuizContentScene::QuizSceneButtonEvent>();
    event.quizFacade = quizFacade;
    event.quizSceneButton = value;
    sceneButtons[static_cast<std::size_t>(i)] = &button;
  }
  quizDisplayer->showAnswerText = &Caption(*sceneButtons[1]);

  // While an answer mark shows, no button of the screen takes a click, and the answer
  // captions step aside for the mark.
  for (engine::GameObject* b : answerButtons) quizFacade->allButtonEventTrigger.push_back(&Trigger(*b));
  for (engine::GameObject* b : sceneButtons) quizFacade->allButtonEventTrigger.push_back(&Trigger(*b));
  for (engine::TextLabel* label : quizDisplayer->answerTexts) quizFacade->transitTextComponents.push_back(label);
  for (engine::TextLabel* label : quizDisplayer->answerTexts) label->fontSize = kAnswerTextSize;
}

// Copies the pointers as they stand at this moment, so the framework and ads parts must have set
// theirs before this runs.
void QuizParts::Wire(Wiring& wiring) {
  quizFacade->canvasSwitcher = wiring.framework.canvasSwitcher;
  quizFacade->interstitialAdMobScript = wiring.adsLinks.interstitialAdMobScript;
  selectQuizTypeFacade->canvasSwitcher = wiring.framework.canvasSwitcher;
}

// Reads the managers afresh on each call. The quiz goes out as a number, the type and the progress
// as enum names.
void QuizParts::State(ValueList& out) const {
  out.emplace_back("quizType", std::string(Util::ToName(quizTypeManager->GetQuizType())));
  out.emplace_back("quiz", static_cast<int>(currentQuizManager->getCurrentQuizNumber()));
  out.emplace_back("quizProgress", std::string(Util::ToName(currentQuizManager->GetProgress())));
}

// Adds no entries and leaves the caller's list as it was.
void QuizParts::Config(ValueList&) const {}

}  // namespace scene
