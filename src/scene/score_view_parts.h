#pragma once

#include "engine/ui.h"
#include "scene/context.h"
#include "score_table/score_text.h"
#include "score_table/score_view.h"

namespace scene {

struct Wiring;
struct FrameworkParts;

/// The score table screen: the han and fu labels between their step buttons, the
/// dealer's and the non-dealer's texts on two cards, and the back button.
struct ScoreViewParts {
  engine::GameObject* panel = nullptr;
  engine::GameObject* fanUp = nullptr;
  engine::GameObject* fanDown = nullptr;
  engine::GameObject* fuUp = nullptr;
  engine::GameObject* fuDown = nullptr;
  engine::GameObject* backTitle = nullptr;
  engine::TextLabel* fanText = nullptr;
  engine::TextLabel* fuText = nullptr;
  engine::TextLabel* parentScoreText = nullptr;
  engine::TextLabel* childScoreText = nullptr;

  ScoreView::ScoreViewTextGetter* scoreViewTextGetter = nullptr;
  ScoreView::CurrentScoreViewManager* currentScoreViewManager = nullptr;
  ScoreView::CurrentScoreDisplayer* currentScoreDisplayer = nullptr;
  ScoreView::ScoreViewButtonEnabler* scoreViewButtonEnabler = nullptr;
  ScoreView::ScoreViewFacade* scoreViewFacade = nullptr;
  ScoreView::ScoreViewButtonEvent* fanUpEvent = nullptr;
  ScoreView::ScoreViewButtonEvent* fanDownEvent = nullptr;
  ScoreView::ScoreViewButtonEvent* fuUpEvent = nullptr;
  ScoreView::ScoreViewButtonEvent* fuDownEvent = nullptr;
  ScoreView::ScoreViewButtonEvent* backTitleEvent = nullptr;

  void Build(BuildContext& context, FrameworkParts& framework);
  void Wire(Wiring& wiring);
  void State(ValueList& out) const;
  void Config(ValueList& out) const;
};

}  // namespace scene
