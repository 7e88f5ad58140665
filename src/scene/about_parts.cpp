#include "scene/about_parts.h"

#include "scene/framework_parts.h"
#include "scene/wiring.h"

namespace scene {

using Util::GameEnum;

void AboutParts::Build(BuildContext& context, FrameworkParts& framework) {
  AddPlainPanel(context, framework, GameEnum::Canvas::ABOUT_APP, "このアプリについて");
}

void AboutParts::Wire(Wiring&) {}

void AboutParts::State(ValueList&) const {}

void AboutParts::Config(ValueList&) const {}

}  // namespace scene
