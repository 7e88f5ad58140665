#include "scene/score_view_parts.h"

#include <string>

#include "scene/framework_parts.h"
#include "scene/wiring.h"
#include "text/table.h"

namespace scene {

using Util::GameEnum;

namespace {

ScoreView::ScoreViewButtonEvent& AddEvent(engine::GameObject& button, ScoreView::ScoreViewFacade* facade,
                                          GameEnum::ScoreViewSceneButton value) {
  auto& event = button.AddComponent<ScoreView::ScoreViewButtonEvent>();
  event.scoreViewFacade = facade;
  event.scoreViewSceneButton = value;
  return event;
}

// One seat's text on a warm white card.
engine::TextLabel& AddScoreCard(engine::GameObject& area, const std::string& cardName, const std::string& labelName,
                                Box box) {
  auto& card = AddPicture(area, cardName, nullptr, box);
  card.tint = look::kAnswerPlate;
  card.cornerRadius = look::kCornerRadius;
  auto& label =
      AddLabel(*card.gameObject(), labelName, "", Box{30, 20, box.width - 60, box.height - 40}, Edge::Top, 60.0f);
  label.color = look::kAnswerText;
  label.bold = true;
  return label;
}

}  // namespace

void ScoreViewParts::Build(BuildContext& context, FrameworkParts& framework) {
  panel = &framework.AddPanel(context, GameEnum::Canvas::SCORE_VIEW);
  engine::GameObject& area = AddSafeArea(*panel);
  AddLabel(area, "Heading", text::Text("score_view.heading"), Box{40, kBannerBand + 20, 1000, 110}, Edge::Top,
           look::kHeadingSize)
      .bold = true;

  // Each value sits between its down and up buttons; a button at the end of its range
  // keeps its place, blank.
  const ButtonFeedback& fb = context.feedback;
  constexpr float kStepWidth = 220.0f, kHanRow = kBannerBand + 160, kFuRow = kHanRow + 180;
  fanDown = &AddButton(area, "FAN_DOWN", text::Text("score_view.down"),
                       Box{40, kHanRow, kStepWidth, look::kButtonHeight}, fb);
  fanText = &AddLabel(area, "fanText", "", Box{280, kHanRow, 520, look::kButtonHeight}, Edge::Top, 72.0f);
  fanText->bold = true;
  fanUp =
      &AddButton(area, "FAN_UP", text::Text("score_view.up"), Box{820, kHanRow, kStepWidth, look::kButtonHeight}, fb);
  fuDown =
      &AddButton(area, "FU_DOWN", text::Text("score_view.down"), Box{40, kFuRow, kStepWidth, look::kButtonHeight}, fb);
  fuText = &AddLabel(area, "fuText", "", Box{280, kFuRow, 520, look::kButtonHeight}, Edge::Top, 72.0f);
  fuText->bold = true;
  fuUp = &AddButton(area, "FU_UP", text::Text("score_view.up"), Box{820, kFuRow, kStepWidth, look::kButtonHeight}, fb);
  for (engine::GameObject* step : {fanDown, fanUp, fuDown, fuUp}) Caption(*step).fontSize = 72.0f;

  constexpr float kCardTop = kFuRow + 200, kCardHeight = 400, kCardGap = 40;
  parentScoreText = &AddScoreCard(area, "ParentCard", "parentScoreText", Box{40, kCardTop, 1000, kCardHeight});
  childScoreText =
      &AddScoreCard(area, "ChildCard", "childScoreText", Box{40, kCardTop + kCardHeight + kCardGap, 1000, kCardHeight});

  backTitle = &AddButton(area, "BACK_TITLE", text::Text("button.to_title"), Box{140, 60, 800, look::kButtonHeight}, fb,
                         Edge::Bottom);

  // The table and the start cell come before the facade, whose start step writes the
  // first cell: scene-start steps run in the order the components were added.
  engine::GameObject& holder = context.systems.AddChild("ScoreView");
  scoreViewTextGetter = &holder.AddComponent<ScoreView::ScoreViewTextGetter>();
  currentScoreViewManager = &holder.AddComponent<ScoreView::CurrentScoreViewManager>();

  currentScoreDisplayer = &holder.AddComponent<ScoreView::CurrentScoreDisplayer>();
  currentScoreDisplayer->currentScoreViewManager = currentScoreViewManager;
  currentScoreDisplayer->fanText = fanText;
  currentScoreDisplayer->fuText = fuText;
  currentScoreDisplayer->parentScoreText = parentScoreText;
  currentScoreDisplayer->childScoreText = childScoreText;
  currentScoreDisplayer->scoreViewTextGetter = scoreViewTextGetter;

  scoreViewButtonEnabler = &holder.AddComponent<ScoreView::ScoreViewButtonEnabler>();
  scoreViewButtonEnabler->currentScoreViewManager = currentScoreViewManager;
  scoreViewButtonEnabler->fanUp = fanUp;
  scoreViewButtonEnabler->fanDown = fanDown;
  scoreViewButtonEnabler->fuUp = fuUp;
  scoreViewButtonEnabler->fuDown = fuDown;

  scoreViewFacade = &holder.AddComponent<ScoreView::ScoreViewFacade>();
  scoreViewFacade->currentScoreViewManager = currentScoreViewManager;
  scoreViewFacade->currentScoreDisplayer = currentScoreDisplayer;
  scoreViewFacade->scoreViewButtonEnabler = scoreViewButtonEnabler;

  fanUpEvent = &AddEvent(*fanUp, scoreViewFacade, GameEnum::ScoreViewSceneButton::FAN_UP);
  fanDownEvent = &AddEvent(*fanDown, scoreViewFacade, GameEnum::ScoreViewSceneButton::FAN_DOWN);
  fuUpEvent = &AddEvent(*fuUp, scoreViewFacade, GameEnum::ScoreViewSceneButton::FU_UP);
  fuDownEvent = &AddEvent(*fuDown, scoreViewFacade, GameEnum::ScoreViewSceneButton::FU_DOWN);
  backTitleEvent = &AddEvent(*backTitle, scoreViewFacade, GameEnum::ScoreViewSceneButton::BACK_TITLE);
}

void ScoreViewParts::Wire(Wiring& wiring) { scoreViewFacade->canvasSwitcher = wiring.framework.canvasSwitcher; }

void ScoreViewParts::State(ValueList& out) const {
  out.emplace_back("scoreFan", std::string(Util::ToName(currentScoreViewManager->GetCurrentFan())));
  out.emplace_back("scoreFu", std::string(Util::ToName(currentScoreViewManager->GetCurrentFu())));
}

void ScoreViewParts::Config(ValueList&) const {}

}  // namespace scene
