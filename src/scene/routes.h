#pragma once

#include <string>
#include <vector>

#include "framework/game_enum.h"

namespace scene {

/// How a player reaches one panel: from the panel `from`, a click on `button`; and how
/// the player leaves it again for `from`, a click on `back`. Buttons are written as
/// paths the scene finds ("TITLE/QUIZ_MODE"), the panel's name and the button's.
struct RouteStep {
  Util::GameEnum::Canvas panel;
  Util::GameEnum::Canvas from;  ///< the title's own step names the title
  std::string button;           ///< empty for the title, shown at start
  std::string back;             ///< empty for the title
  std::string name;             ///< the panel's name, "QUIZ_CONTENT"
  std::string fromName;         ///< the name of `from`
};

/// Every panel, in the order of `GameEnum::Canvas`, each with the one step that opens it.
/// The steps form a tree from the title, so every panel is reached from a fresh app
/// click by click. The screenshot tour, the window's tour plan, and the key and layout
/// tests all walk this table; a new panel is added here and they all visit it.
const std::vector<RouteStep>& Routes();

/// The step that opens `panel`.
const RouteStep& RouteOf(Util::GameEnum::Canvas panel);

/// The clicks that lead a fresh app, on its title, to `panel`, in order.
std::vector<std::string> ClicksTo(Util::GameEnum::Canvas panel);

}  // namespace scene
