#pragma once

#include "scene/context.h"

namespace scene {

struct Wiring;
struct FrameworkParts;

/// The quiz-type menu and the quiz screen, with the quiz state.
struct QuizParts {
  void Build(BuildContext& context, FrameworkParts& framework);
  void Wire(Wiring& wiring);
  void State(ValueList& out) const;
  void Config(ValueList& out) const;
};

}  // namespace scene
