#pragma once

#include <optional>

#include <SDL.h>

#include "scene/keys.h"

namespace host {

/// The app's key for an SDL key code: Escape, Backspace, the arrows left and right,
/// Return (and the keypad's Enter), Space, and 1 to 4 on the main row or the keypad.
/// nullopt for every other key.
std::optional<scene::Key> KeyOfSdl(SDL_Keycode code);

}  // namespace host
