#pragma once

#include "scene/context.h"

namespace scene {

struct Wiring;
struct FrameworkParts;

/// The lesson viewer and the test screen, with the lesson position.
struct LessonParts {
  void Build(BuildContext& context, FrameworkParts& framework);
  void Wire(Wiring& wiring);
  void State(ValueList& out) const;
  void Config(ValueList& out) const;
};

}  // namespace scene
