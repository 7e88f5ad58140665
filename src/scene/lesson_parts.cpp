#include "scene/lesson_parts.h"

#include "scene/framework_parts.h"
#include "scene/wiring.h"

namespace scene {

using Util::GameEnum;

void LessonParts::Build(BuildContext& context, FrameworkParts& framework) {
  AddPlainPanel(context, framework, GameEnum::Canvas::LESSON_CONTENT, "レッスン");
  AddPlainPanel(context, framework, GameEnum::Canvas::LESSON_TEST, "実力テスト");
}

void LessonParts::Wire(Wiring&) {}

void LessonParts::State(ValueList&) const {}

void LessonParts::Config(ValueList&) const {}

}  // namespace scene
