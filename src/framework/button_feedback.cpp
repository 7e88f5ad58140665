#include "framework/button_feedback.h"

#include <stdexcept>
#include <string>

namespace {

engine::GameObject& Child(engine::GameObject* parent, const char* name) {
  engine::GameObject* child = parent->Find(name);
  if (child == nullptr) throw std::out_of_range(parent->Path() + " has no child " + name);
  return *child;
}

template <class T>
T& ComponentOf(engine::GameObject& object) {
  T* component = object.GetComponent<T>();
  if (component == nullptr) throw std::out_of_range(object.Path() + " lacks a required component");
  return *component;
}

}  // namespace

namespace Util {

void UtilButtonSEPlayer::OnPointerClick() { cursorSE->Play(); }

void UtilButtonAnimator::OnPointerDown(engine::GameObject* button) {
  Apply(button, gradationTopColorDown, gradationBottomColorDown, gradationOffsetDown, underButtonColorDown);
}

void UtilButtonAnimator::OnPointerUp(engine::GameObject* button) {
  Apply(button, gradationTopColorUp, gradationBottomColorUp, gradationOffsetUp, underButtonColorUp);
}

void UtilButtonAnimator::Apply(engine::GameObject* button, engine::Color top, engine::Color bottom,
                               float offset, engine::Color under) {
  auto& gradient = ComponentOf<engine::GradientEffect>(Child(&Child(button, "ButtonGradation"), "GradationUp"));
  auto& underLayer = ComponentOf<engine::Picture>(Child(&Child(button, "ButtonGradation"), "GradationDown"));
  gradient.color1 = top;
  gradient.color2 = bottom;
  gradient.offset = offset;
  underLayer.tint = under;
}

}  // namespace Util

void UtilAnswerButtonAnimator::OnPointerDown(engine::GameObject* button) {
  ComponentOf<engine::Picture>(Child(button, "BackgroundImage")).tint = buttonColorDown;
}

void UtilAnswerButtonAnimator::OnPointerUp(engine::GameObject* button) {
  ComponentOf<engine::Picture>(Child(button, "BackgroundImage")).tint = buttonColorUp;
}
