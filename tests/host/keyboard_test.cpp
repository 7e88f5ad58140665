#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "host/keyboard.h"

namespace {

using scene::Key;

TEST(Keyboard, SdlKeysMapToTheAppsKeys) {
  struct Case {
    SDL_Keycode code;
    Uint16 modifiers;
    std::optional<Key> want;
  };
  const std::vector<Case> cases = {
      {SDLK_ESCAPE, 0, Key::Escape},
      {SDLK_BACKSPACE, 0, Key::Backspace},
      {SDLK_LEFT, 0, Key::Left},
      {SDLK_RIGHT, 0, Key::Right},
      {SDLK_UP, 0, Key::Up},
      {SDLK_DOWN, 0, Key::Down},
      {SDLK_RETURN, 0, Key::Return},
      {SDLK_KP_ENTER, 0, Key::Return},
      {SDLK_SPACE, 0, Key::Space},
      {SDLK_SPACE, KMOD_LSHIFT, Key::Space},
      {SDLK_1, 0, Key::Digit1},
      {SDLK_KP_4, 0, Key::Digit4},
      {SDLK_TAB, 0, Key::Tab},
      {SDLK_TAB, KMOD_LSHIFT, Key::ShiftTab},
      {SDLK_TAB, KMOD_RSHIFT, Key::ShiftTab},
      {SDLK_TAB, KMOD_LCTRL, Key::Tab},
      {SDLK_a, 0, std::nullopt},
      {SDLK_5, 0, std::nullopt},
      {SDLK_PAGEDOWN, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(host::KeyOfSdl(c.code, c.modifiers), c.want) << SDL_GetKeyName(c.code) << " with " << c.modifiers;
  }
}

}  // namespace
