#include "scene/lesson_menu_parts.h"

#include "scene/framework_parts.h"
#include "scene/wiring.h"

namespace scene {

using Util::GameEnum;

void LessonMenuParts::Build(BuildContext& context, FrameworkParts& framework) {
  AddPlainPanel(context, framework, GameEnum::Canvas::SELECT_LESSON_CHAPTER, "レッスン選択");
  AddPlainPanel(context, framework, GameEnum::Canvas::SELECT_CHAPTER1_PARAGRAPH, "第１章");
  AddPlainPanel(context, framework, GameEnum::Canvas::SELECT_CHAPTER2_PARAGRAPH, "第２章");
  AddPlainPanel(context, framework, GameEnum::Canvas::SELECT_CHAPTER3_PARAGRAPH, "第３章");
  AddPlainPanel(context, framework, GameEnum::Canvas::SELECT_CHAPTER4_PARAGRAPH, "第４章");
  AddPlainPanel(context, framework, GameEnum::Canvas::SELECT_CHAPTER5_PARAGRAPH, "第５章");
}

void LessonMenuParts::Wire(Wiring&) {}

void LessonMenuParts::State(ValueList&) const {}

void LessonMenuParts::Config(ValueList&) const {}

}  // namespace scene
