#include "host/keyboard.h"

namespace host {

std::optional<scene::Key> KeyOfSdl(SDL_Keycode code, Uint16 modifiers) {
  using scene::Key;
  switch (code) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_TAB: return (modifiers & KMOD_SHIFT) != 0 ? Key::ShiftTab : Key::Tab;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_SPACE: return Key::Space;
    case SDLK_1:
    case SDLK_KP_1: return Key::Digit1;
    case SDLK_2:
    case SDLK_KP_2: return Key::Digit2;
    case SDLK_3:
    case SDLK_KP_3: return Key::Digit3;
    case SDLK_4:
    case SDLK_KP_4: return Key::Digit4;
    default: return std::nullopt;
  }
}

}  // namespace host
