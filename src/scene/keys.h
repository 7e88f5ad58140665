#pragma once

#include <optional>
#include <string_view>

#include "engine/object.h"
#include "framework/canvas.h"

// The keyboard of a desktop or a browser, as a second way to press the screens' buttons.
// Every host maps its own key codes to Key and lets a KeyPresser act: a key presses the
// button it stands for through that button's pointer trigger, exactly as a finger would,
// so a hidden, disabled or blocked button does nothing and the pressed look and the click
// sound come from the button's own feedback.
namespace scene {

/// The keys that act on buttons.
enum class Key {
  Escape,     ///< the screen's back button
  Backspace,  ///< the screen's back button
  Left,       ///< previous (page, question, fu step)
  Right,      ///< following (page, question, fu step)
  Return,     ///< the screen's main way forward: following page or question, next quiz, start
  Space,      ///< as Return
  Digit1,     ///< the first of the screen's four choices (an answer, a mode, a quiz type)
  Digit2,
  Digit3,
  Digit4,
};

/// The key of a name as the headless driver writes it: "escape", "backspace", "left",
/// "right", "return", "space", "1" to "4"; nullopt for any other name.
std::optional<Key> KeyFromName(std::string_view name);
/// The driver's name of a key.
std::string_view KeyName(Key key);

/// The name of the button that the key presses on a panel (a GameEnum value's name, found
/// below the panel), or an empty view when the key does nothing there.
std::string_view KeyButton(Util::GameEnum::Canvas panel, Key key);

/// Presses buttons with keys on the active panel. One key is held at a time, as one more
/// pointer: its press reaches the button's trigger when the key goes down and its release
/// (with the click) when the key comes up.
class KeyPresser {
 public:
  explicit KeyPresser(const Util::ActiveCanvasManager& active) : active_(active) {}

  /// The button the key stands for on the active panel now, or nullptr when it stands for
  /// none there. The button may still refuse the key (hidden or disabled).
  engine::GameObject* Target(Key key) const;

  /// Key pressed: pointer down on its button. Returns whether it was delivered; a key
  /// pressed while another is held is ignored.
  bool Down(Key key);
  /// Key released: pointer up and click on the button that took the press, when the key
  /// is the held one. Returns whether anything was delivered.
  bool Up(Key key);
  /// The held key went away without a release (the window lost the keyboard): pointer up
  /// with no click.
  void Cancel();

  struct Result {
    engine::GameObject* target = nullptr;  ///< the button the key stands for, or nullptr
    bool delivered = false;                ///< whether its trigger took the press or the click
  };
  /// A whole key press, down then up, as a tap is a whole click.
  Result Tap(Key key);

 private:
  const Util::ActiveCanvasManager& active_;
  std::optional<Key> held_;
  engine::GameObject* pressed_ = nullptr;
};

}  // namespace scene
