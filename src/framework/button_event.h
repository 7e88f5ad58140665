#pragma once

#include "engine/ui.h"

/// How a button's pointer trigger reaches the components on the button: pointer down,
/// pointer up and click, in that order. Each screen's button event implements it and
/// forwards the click, with its button's enumeration value, to the screen's facade.
class IButtonEvent : public engine::PointerReceiver {};
