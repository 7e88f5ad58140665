#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/scene.h"
#include "framework/canvas.h"
#include "scene/assets.h"

// The keyboard of a desktop or a browser, as a second way to press the screens' buttons.
// Every host maps its own key codes to Key and lets a KeyPresser act: a key presses the
// button it stands for through that button's pointer trigger, exactly as a finger would,
// so a hidden, disabled or blocked button does nothing and the pressed look and the click
// sound come from the button's own feedback. Tab and Shift+Tab move a focus through the
// buttons instead, and Return or Space then press the focused one.
namespace scene {

/// The keys that act on buttons.
enum class Key {
  Escape,     ///< the screen's back button
  Backspace,  ///< the screen's back button
  Left,       ///< previous (page, question, fu step)
  Right,      ///< following (page, question, fu step)
  Return,     ///< the screen's main way forward: following page or question, next quiz, start
  Space,      ///< as Return, except on a hand still to answer: the quiz's show-answer, never a skip
  Digit1,     ///< the first of the screen's four choices (an answer, a mode, a quiz type)
  Digit2,
  Digit3,
  Digit4,
  Up,        ///< one step up (the score table's han)
  Down,      ///< one step down (the score table's han)
  Tab,       ///< the focus to the next button in reading order
  ShiftTab,  ///< the focus to the previous button in reading order
};

/// The key of a name as the headless driver writes it: "escape", "backspace", "left",
/// "right", "up", "down", "return", "space", "1" to "4", "tab", "shift+tab"; nullopt for
/// any other name.
std::optional<Key> KeyFromName(std::string_view name);

/// Every key name, comma-separated, for the driver's error.
std::string KeyNames();

/// The name of the button that the key presses on a panel (a GameEnum value's name, found
/// below the panel), or an empty view when the key does nothing there (the focus keys
/// press nothing).
std::string_view KeyButton(Util::GameEnum::Canvas panel, Key key);

/// The key bindings that find no button with a pointer trigger below their panel, as
/// "PANEL: key NAME presses BUTTON, which is no button there", panel by panel and key by
/// key; empty when every binding finds its button. The boot refuses a scene with any.
std::vector<std::string> UnboundKeys(const engine::Scene& scene);

/// The keyboard focus: one button of the active panel, moved by Tab and Shift+Tab through
/// the buttons that can act now, in the order a screen reader reads them (ReadScreen). It
/// belongs to the panel it was set on: once another panel is active, or the button is
/// hidden, there is no focus, and the next Tab starts from the first button again.
class KeyFocus {
 public:
  KeyFocus(const engine::Scene& scene, const Assets& assets, const Util::ActiveCanvasManager& active)
      : scene_(scene), assets_(assets), active_(active) {}

  /// The focused button, or nullptr.
  engine::GameObject* Focused() const;
  /// Moves the focus to the next (forward) or previous button, wrapping around; from no
  /// focus, forward goes to the first and backward to the last. Returns the new focus,
  /// nullptr when no button of the active panel can act.
  engine::GameObject* Move(bool forward);
  /// No focus (a tap took over).
  void Clear();

  /// The buttons of the active panel that the focus visits, in reading order.
  std::vector<engine::GameObject*> Order() const;

 private:
  const engine::Scene& scene_;
  const Assets& assets_;
  const Util::ActiveCanvasManager& active_;
  std::string path_;                           ///< the focused button's full path, or empty
  const engine::GameObject* panel_ = nullptr;  ///< the panel active when it was set
};

/// Presses buttons with keys on the active panel. One key is held at a time, as one more
/// pointer: its press reaches the button's trigger when the key goes down and its release
/// (with the click) when the key comes up. With a focus, Return and Space press the
/// focused button; Tab and Shift+Tab move the focus and press nothing.
class KeyPresser {
 public:
  explicit KeyPresser(const Util::ActiveCanvasManager& active, KeyFocus* focus = nullptr)
      : active_(active), focus_(focus) {}

  /// The button the key stands for on the active panel now, or nullptr when it stands for
  /// none there. The button may still refuse the key (hidden or disabled). For Tab and
  /// Shift+Tab, the focused button.
  engine::GameObject* Target(Key key) const;

  /// Key pressed: pointer down on its button, or the focus moved. Returns whether a press
  /// was delivered; a key pressed while another is held is ignored.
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
  /// A whole key press, down then up, as a tap is a whole click. For Tab and Shift+Tab,
  /// the target is the new focus and nothing is delivered.
  Result Tap(Key key);

 private:
  const Util::ActiveCanvasManager& active_;
  KeyFocus* focus_;
  std::optional<Key> held_;
  engine::GameObject* pressed_ = nullptr;
};

}  // namespace scene
