#include "scene/keys.h"

#include <array>
#include <string>

#include "engine/ui.h"

namespace scene {

namespace {

using Util::GameEnum;
using Canvas = GameEnum::Canvas;

struct Named {
  Key key;
  std::string_view name;
};

constexpr std::array<Named, 10> kNames = {{
    {Key::Escape, "escape"},
    {Key::Backspace, "backspace"},
    {Key::Left, "left"},
    {Key::Right, "right"},
    {Key::Return, "return"},
    {Key::Space, "space"},
    {Key::Digit1, "1"},
    {Key::Digit2, "2"},
    {Key::Digit3, "3"},
    {Key::Digit4, "4"},
}};

// What each key does on one kind of screen. Back and forward keys come in pairs (Escape
// with Backspace, Return with Space), so a screen names each role once.
struct Roles {
  std::string_view back;
  std::string_view previous;
  std::string_view following;
  std::string_view forward;
  std::array<std::string_view, 4> choices;
};

Roles RolesOf(Canvas panel) {
  switch (panel) {
    case Canvas::TITLE:
      // No way back from the title; its four mode buttons are its four choices.
      return {{}, {}, {}, {}, {"LESSON_MODE", "QUIZ_MODE", "SCORE_VIEW_MODE", "ABOUT_APP_MODE"}};
    case Canvas::SELECT_LESSON_CHAPTER: return {"BACK_TITLE", {}, {}, {}, {}};
    case Canvas::SELECT_CHAPTER1_PARAGRAPH:
    case Canvas::SELECT_CHAPTER2_PARAGRAPH:
    case Canvas::SELECT_CHAPTER3_PARAGRAPH:
    case Canvas::SELECT_CHAPTER4_PARAGRAPH:
    case Canvas::SELECT_CHAPTER5_PARAGRAPH: return {"BACK_SELECT_CHAPTER", {}, {}, "START_LESSON", {}};
    case Canvas::LESSON_CONTENT: return {"BACK_SELECT_PARAGRAPH", "PREVIOUS", "FOLLOWING", "FOLLOWING", {}};
    case Canvas::LESSON_TEST:
      return {
          "BACK_SELECT_PARAGRAPH", "PREVIOUS", "FOLLOWING", "FOLLOWING", {"ANSWER1", "ANSWER2", "ANSWER3", "ANSWER4"}};
    case Canvas::SELECT_QUIZ_TYPE: return {"BACK_TITLE", {}, {}, {}, {"FAN_FU_SCORE", "FAN_FU", "FU", "SCORE"}};
    case Canvas::QUIZ_CONTENT:
      return {"BACK_SELECT_QUIZ", {}, {}, "NEXT_QUIZ", {"ANSWER1", "ANSWER2", "ANSWER3", "ANSWER4"}};
    case Canvas::SCORE_VIEW:
      // The fu steps run left to right across the table's columns.
      return {"BACK_TITLE", "FU_DOWN", "FU_UP", {}, {}};
    case Canvas::ABOUT_APP: return {"BACK_TITLE", "PREVIOUS", "FOLLOWING", "FOLLOWING", {}};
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

std::string_view KeyName(Key key) {
  for (const Named& n : kNames) {
    if (n.key == key) return n.name;
  }
  return {};
}

std::string_view KeyButton(Canvas panel, Key key) {
  const Roles roles = RolesOf(panel);
  switch (key) {
    case Key::Escape:
    case Key::Backspace: return roles.back;
    case Key::Left: return roles.previous;
    case Key::Right: return roles.following;
    case Key::Return:
    case Key::Space: return roles.forward;
    case Key::Digit1: return roles.choices[0];
    case Key::Digit2: return roles.choices[1];
    case Key::Digit3: return roles.choices[2];
    case Key::Digit4: return roles.choices[3];
  }
  return {};
}

engine::GameObject* KeyPresser::Target(Key key) const {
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
  engine::GameObject* target = Target(key);
  if (target == nullptr) return false;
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
  result.target = Target(key);
  if (result.target == nullptr || held_) return result;
  const bool down = Down(key);
  result.delivered = Up(key) || down;
  return result;
}

}  // namespace scene
