#include "scene/score_view_parts.h"

#include "scene/framework_parts.h"
#include "scene/wiring.h"

namespace scene {

using Util::GameEnum;

void ScoreViewParts::Build(BuildContext& context, FrameworkParts& framework) {
  AddPlainPanel(context, framework, GameEnum::Canvas::SCORE_VIEW, "点数早見表");
}

void ScoreViewParts::Wire(Wiring&) {}

void ScoreViewParts::State(ValueList&) const {}

void ScoreViewParts::Config(ValueList&) const {}

}  // namespace scene
