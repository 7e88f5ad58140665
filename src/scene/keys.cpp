#include "scene/keys.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/ui.h"
#include "scene/reading.h"

namespace scene {

namespace {

using Util::GameEnum;
using Canvas = GameEnum::Canvas;

struct Named {
  Key key;
  std::string_view name;
};

constexpr std::array<Named, 14> kNames = {{
    {Key::Escape, "escape"},
    {Key::Backspace, "backspace"},
    {Key::Left, "left"},
    {Key::Right, "right"},
    {Key::Up, "up"},
    {Key::Down, "down"},
    {Key::Return, "return"},
    {Key::Space, "space"},
    {Key::Digit1, "1"},
    {Key::Digit2, "2"},
    {Key::Digit3, "3"},
    {Key::Digit4, "4"},
    {Key::Tab, "tab"},
    {Key::ShiftTab, "shift+tab"},
}};

// What each key does on one kind of screen. Escape and Backspace share the back role.
// Space is Return's forward, except where a hand waits for an answer: there it shows the
// answer (the quiz) or does nothing (the test), so that it never skips the hand.
struct Roles {
  std::string_view back;
  std::string_view previous;
  std::string_view following;
  std::string_view forward;
  std::array<std::string_view, 4> choices;
  std::string_view up;
  std::string_view down;
  std::string_view space;
};

Roles RolesOf(Canvas panel) {
  switch (panel) {
    case Canvas::TITLE:
      // No way back from the title; its four mode buttons are its four choices. The top
      // row (continue, statistics, sound) has no keys: Tab reaches it, and a key that
      // once did nothing on the title never starts to move a script somewhere else.
      return {{}, {}, {}, {}, {"LESSON_MODE", "QUIZ_MODE", "SCORE_VIEW_MODE", "ABOUT_APP_MODE"}, {}, {}, {}};
    case Canvas::SELECT_LESSON_CHAPTER: return {"BACK_TITLE", {}, {}, {}, {}, {}, {}, {}};
    case Canvas::SELECT_CHAPTER1_PARAGRAPH:
    case Canvas::SELECT_CHAPTER2_PARAGRAPH:
    case Canvas::SELECT_CHAPTER3_PARAGRAPH:
    case Canvas::SELECT_CHAPTER4_PARAGRAPH:
    case Canvas::SELECT_CHAPTER5_PARAGRAPH:
      return {"BACK_SELECT_CHAPTER", {}, {}, "START_LESSON", {}, {}, {}, "START_LESSON"};
    case Canvas::LESSON_CONTENT:
      return {"BACK_SELECT_PARAGRAPH", "PREVIOUS", "FOLLOWING", "FOLLOWING", {}, {}, {}, "FOLLOWING"};
    case Canvas::LESSON_TEST:
      return {"BACK_SELECT_PARAGRAPH",
              "PREVIOUS",
              "FOLLOWING",
              "FOLLOWING",
              {"ANSWER1", "ANSWER2", "ANSWER3", "ANSWER4"},
              {},
              {},
              {}};
    case Canvas::SELECT_QUIZ_TYPE:
      return {"BACK_TITLE", {}, {}, {}, {"FAN_FU_SCORE", "FAN_FU", "FU", "SCORE"}, {}, {}, {}};
    case Canvas::QUIZ_CONTENT:
      return {"BACK_SELECT_QUIZ", {}, {}, "NEXT_QUIZ", {"ANSWER1", "ANSWER2", "ANSWER3", "ANSWER4"}, {}, {},
              "SHOW_ANSWER"};
    case Canvas::SCORE_VIEW:
      // The fu steps run left to right across the table's columns, the han steps up and down.
      return {"BACK_TITLE", "FU_DOWN", "FU_UP", {}, {}, "FAN_UP", "FAN_DOWN", {}};
    case Canvas::ABOUT_APP: return {"BACK_TITLE", "PREVIOUS", "FOLLOWING", "FOLLOWING", {}, {}, {}, "FOLLOWING"};
    case Canvas::DRILL_MENU:
      // The four kinds are its four choices; Return starts.
      return {"BACK_TITLE", {}, {},           "START_DRILL", {"DRILL_FU", "DRILL_HAN", "DRILL_POINTS", "DRILL_TABLE"},
              {},           {}, "START_DRILL"};
    case Canvas::DRILL_CONTENT:
      // As the quiz: Space shows the answer of a hand still to answer, never skips it.
      return {"BACK_DRILL_MENU",
              {},
              {},
              "NEXT_HAND",
              {"DRILL_ANSWER1", "DRILL_ANSWER2", "DRILL_ANSWER3", "DRILL_ANSWER4"},
              {},
              {},
              "SHOW_DRILL_ANSWER"};
    case Canvas::DRILL_SUMMARY: return {"BACK_DRILL_MENU", {}, {}, "NEXT_ROUND", {}, {}, {}, "NEXT_ROUND"};
    case Canvas::STATS_VIEW: return {"BACK_TITLE", {}, {}, {}, {}, {}, {}, {}};
  }
  return {};
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
  for (const Named& n : kNames) {
    if (n.name == name) return n.key;
  }
  return std::nullopt;
}

std::string KeyNames() {
  std::string names;
  for (const Named& n : kNames) {
    if (!names.empty()) names += ", ";
    names += n.name;
  }
  return names;
}

std::string_view KeyButton(Canvas panel, Key key) {
  const Roles roles = RolesOf(panel);
  switch (key) {
    case Key::Escape:
    case Key::Backspace: return roles.back;
    case Key::Left: return roles.previous;
    case Key::Right: return roles.following;
    case Key::Return: return roles.forward;
    case Key::Space: return roles.space;
    case Key::Up: return roles.up;
    case Key::Down: return roles.down;
    case Key::Tab:
    case Key::ShiftTab: return {};
    case Key::Digit1: return roles.choices[0];
    case Key::Digit2: return roles.choices[1];
    case Key::Digit3: return roles.choices[2];
    case Key::Digit4: return roles.choices[3];
  }
  return {};
}

std::vector<std::string> UnboundKeys(const engine::Scene& scene) {
  std::vector<std::string> unbound;
  for (int i = 0; i < GameEnum::CanvasCount; ++i) {
    const auto canvas = static_cast<Canvas>(i);
    const std::string_view panelName = Util::ToName(canvas);
    const engine::GameObject* panel = scene.FindPanel(panelName);
    for (const Named& n : kNames) {
      const std::string_view button = KeyButton(canvas, n.key);
      if (button.empty()) continue;
      const engine::GameObject* target = panel == nullptr ? nullptr : panel->FindDeep(button);
      if (target != nullptr && target->GetComponent<engine::PointerTrigger>() != nullptr) continue;
      unbound.push_back(std::string(panelName) + ": key " + std::string(n.name) + " presses " + std::string(button) +
                        ", which is no button there");
    }
  }
  return unbound;
}

std::vector<engine::GameObject*> KeyFocus::Order() const {
  std::vector<engine::GameObject*> order;
  const engine::GameObject* panel = active_.GetActiveCanvas();
  if (panel == nullptr) return order;
  const std::string prefix = panel->name() + "/";
  for (const ReadingItem& item : ReadScreen(scene_, assets_)) {
    if (item.role != ReadingItem::Role::Button || !item.enabled || !item.path.starts_with(prefix)) continue;
    if (engine::GameObject* button = scene_.FindPath(item.path)) order.push_back(button);
  }
  return order;
}

engine::GameObject* KeyFocus::Focused() const {
  if (path_.empty() || active_.GetActiveCanvas() != panel_) return nullptr;
  engine::GameObject* button = scene_.FindPath(path_);
  if (button == nullptr || !button->IsVisible()) return nullptr;
  return button;
}

engine::GameObject* KeyFocus::Move(bool forward) {
  const std::vector<engine::GameObject*> order = Order();
  if (order.empty()) {
    Clear();
    return nullptr;
  }
  const engine::GameObject* current = Focused();
  const auto at = std::find(order.begin(), order.end(), current);
  std::size_t next = 0;
  if (at == order.end()) {
    next = forward ? 0 : order.size() - 1;
  } else {
    const auto index = static_cast<std::size_t>(at - order.begin());
    next = forward ? (index + 1) % order.size() : (index + order.size() - 1) % order.size();
  }
  path_ = order[next]->Path();
  panel_ = active_.GetActiveCanvas();
  return order[next];
}

void KeyFocus::Clear() {
  path_.clear();
  panel_ = nullptr;
}

engine::GameObject* KeyPresser::Target(Key key) const {
  if (focus_ != nullptr) {
    if (key == Key::Tab || key == Key::ShiftTab) return focus_->Focused();
    if (key == Key::Return || key == Key::Space) {
      if (engine::GameObject* focused = focus_->Focused()) return focused;
    }
  }
  engine::GameObject* panel = active_.GetActiveCanvas();
  if (panel == nullptr) return nullptr;
  const auto canvas = Util::FromName<Canvas>(panel->name());
  if (!canvas) return nullptr;
  const std::string_view button = KeyButton(*canvas, key);
  if (button.empty()) return nullptr;
  engine::GameObject* target = panel->FindDeep(button);
  if (target == nullptr || target->GetComponent<engine::PointerTrigger>() == nullptr) return nullptr;
  return target;
}

bool KeyPresser::Down(Key key) {
  if (held_) return false;
  if (key == Key::Tab || key == Key::ShiftTab) {
    if (focus_ != nullptr) focus_->Move(key == Key::Tab);
    return false;
  }
  engine::GameObject* target = Target(key);
  if (target == nullptr) return false;
  // A blanked button (its caption emptied) is not drawn and offers nothing to press.
  const engine::GameObject* caption = target->Find("Text");
  const auto* label = caption == nullptr ? nullptr : caption->GetComponent<engine::TextLabel>();
  if (label != nullptr && label->text.empty()) return false;
  // Only a press that was delivered is followed by a release, as with the pointer.
  if (!target->GetComponent<engine::PointerTrigger>()->PointerDown()) return false;
  held_ = key;
  pressed_ = target;
  return true;
}

bool KeyPresser::Up(Key key) {
  if (!held_ || *held_ != key) return false;
  engine::GameObject* pressed = pressed_;
  held_.reset();
  pressed_ = nullptr;
  return pressed->GetComponent<engine::PointerTrigger>()->PointerUp(true);
}

void KeyPresser::Cancel() {
  engine::GameObject* pressed = pressed_;
  held_.reset();
  pressed_ = nullptr;
  if (pressed != nullptr) pressed->GetComponent<engine::PointerTrigger>()->PointerUp(false);
}

KeyPresser::Result KeyPresser::Tap(Key key) {
  Result result;
  if (key == Key::Tab || key == Key::ShiftTab) {
    if (!held_) Down(key);
    result.target = Target(key);
    return result;
  }
  result.target = Target(key);
  if (result.target == nullptr || held_) return result;
  const bool down = Down(key);
  result.delivered = Up(key) || down;
  return result;
}

}  // namespace scene
