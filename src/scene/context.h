#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/object.h"
#include "engine/scene.h"
#include "scene/assets.h"
#include "scene/ui_kit.h"

namespace scene {

/// What every part of the scene builder works with.
struct BuildContext {
  engine::Scene& scene;
  const Assets& assets;
  engine::GameObject& systems;  ///< root object holding the scene-wide components
  ButtonFeedback feedback;      ///< the shared button animators and click sound
};

/// A value reported to the driver: a name, a number or a list of strings.
using Value = std::variant<std::string, int, double, std::vector<std::string>>;
/// Named values in report order.
using ValueList = std::vector<std::pair<std::string, Value>>;

}  // namespace scene
