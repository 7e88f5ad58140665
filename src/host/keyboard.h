#pragma once

#include <optional>

#include <SDL.h>

#include "scene/keys.h"

namespace host {

/// The app's key for an SDL key code and its modifiers: Escape, Backspace, the four
/// arrows, Return (and the keypad's Enter), Space, 1 to 4 on the main row or the keypad,
/// and Tab, with Shift the backward Tab. nullopt for every other key.
std::optional<scene::Key> KeyOfSdl(SDL_Keycode code, Uint16 modifiers = 0);

}  // namespace host
