#include "scene/quiz_parts.h"

#include "scene/framework_parts.h"
#include "scene/wiring.h"

namespace scene {

using Util::GameEnum;

void QuizParts::Build(BuildContext& context, FrameworkParts& framework) {
  AddPlainPanel(context, framework, GameEnum::Canvas::SELECT_QUIZ_TYPE, "クイズの種類");
  AddPlainPanel(context, framework, GameEnum::Canvas::QUIZ_CONTENT, "点数計算クイズ");
}

void QuizParts::Wire(Wiring&) {}

void QuizParts::State(ValueList&) const {}

void QuizParts::Config(ValueList&) const {}

}  // namespace scene
