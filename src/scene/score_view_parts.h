#pragma once

#include "scene/context.h"

namespace scene {

struct Wiring;
struct FrameworkParts;

/// The score table screen.
struct ScoreViewParts {
  void Build(BuildContext& context, FrameworkParts& framework);
  void Wire(Wiring& wiring);
  void State(ValueList& out) const;
  void Config(ValueList& out) const;
};

}  // namespace scene
