/*
 * Recolours a button on press and release, and plays its click sound. The event components pass in
 * the button, and the colours are written to components on its children, where they stay until the
 * opposite event. The children are looked up by name on each event.
 */
#include "framework/button_feedback.h"

namespace Util {

void UtilButtonSEPlayer::OnPointerClick() { cursorSE->Play(); }

void UtilButtonAnimator::OnPointerDown(engine::GameObject* button) {
  Apply(button, gradationTopColorDown, gradationBottomColorDown, gradationOffsetDown, underButtonColorDown);
}

// Also runs for a release off the button, which brings no click.
void UtilButtonAnimator::OnPointerUp(engine::GameObject* button) {
  Apply(button, gradationTopColorUp, gradationBottomColorUp, gradationOffsetUp, underButtonColorUp);
}

void UtilButtonAnimator::Apply(engine::GameObject* button, engine::Color top, engine::Color bottom, float offset,
                               engine::Color under) {
  // All lookups precede the first write, so a missing child leaves no half-changed look.
  engine::GameObject& gradation = button->Require("ButtonGradation");
  auto& gradient = gradation.Require("GradationUp").RequireComponent<engine::GradientEffect>();
  auto& underLayer = gradation.Require("GradationDown").RequireComponent<engine::Picture>();
  gradient.color1 = top;
  gradient.color2 = bottom;
  gradient.offset = offset;
  underLayer.tint = under;
}

}  // namespace Util

void UtilAnswerButtonAnimator::OnPointerDown(engine::GameObject* button) {
  button->Require("BackgroundImage").RequireComponent<engine::Picture>().tint = buttonColorDown;
}

void UtilAnswerButtonAnimator::OnPointerUp(engine::GameObject* button) {
  button->Require("BackgroundImage").RequireComponent<engine::Picture>().tint = buttonColorUp;
}
