#pragma once

#include "engine/color.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "framework/button_event.h"
#include "framework/game_color.h"

namespace Util {

/// Plays the click sound.
class UtilButtonSEPlayer : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override { r.Need("cursorSE", cursorSE); }
  engine::SoundPlayer* cursorSE = nullptr;  ///< the click sound's player, wired with the scene
  void OnPointerClick();
};

/// The pressed and resting looks of an ordinary button: a gradient over an under-layer,
/// found below the button as ButtonGradation/GradationUp and ButtonGradation/GradationDown.
class UtilButtonAnimator : public engine::Component {
 public:
  engine::Color gradationBottomColorDown = GameColor::CHINESE_RED;          ///< pressed: second colour
  engine::Color gradationTopColorDown = GameColor::BLACK;                   ///< pressed: first colour
  float gradationOffsetDown = 0.0f;                                         ///< pressed: offset
  engine::Color underButtonColorDown = GameColor::TRANSPARENT_CHINESE_RED;  ///< pressed: under-layer
  engine::Color gradationBottomColorUp = GameColor::WHITE;                  ///< resting: second colour
  engine::Color gradationTopColorUp = GameColor::TRANSPARENT;               ///< resting: first colour
  float gradationOffsetUp = 0.7f;                                           ///< resting: offset
  engine::Color underButtonColorUp = GameColor::TRANSPARENT;                ///< resting: under-layer

  void OnPointerDown(engine::GameObject* button);
  void OnPointerUp(engine::GameObject* button);

 private:
  void Apply(engine::GameObject* button, engine::Color top, engine::Color bottom, float offset, engine::Color under);
};

/// Forwards an ordinary button's pointer events to its animator and sound player.
class UtilButtonEvent : public engine::Component, public IButtonEvent {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("utilButtonAnimator", utilButtonAnimator).Need("utilButtonSEPlayer", utilButtonSEPlayer);
  }
  UtilButtonAnimator* utilButtonAnimator = nullptr;  ///< wired with the scene
  UtilButtonSEPlayer* utilButtonSEPlayer = nullptr;  ///< wired with the scene

  void OnPointerDown() override { utilButtonAnimator->OnPointerDown(gameObject()); }
  void OnPointerUp() override { utilButtonAnimator->OnPointerUp(gameObject()); }
  void OnPointerClick() override { utilButtonSEPlayer->OnPointerClick(); }
};

}  // namespace Util

/// The pressed and resting tint of an answer button's BackgroundImage.
class UtilAnswerButtonAnimator : public engine::Component {
 public:
  engine::Color buttonColorDown = Util::GameColor::TRANSPARENT_CHINESE_RED;  ///< pressed tint
  engine::Color buttonColorUp = Util::GameColor::TRANSPARENT;                ///< resting tint

  void OnPointerDown(engine::GameObject* button);
  void OnPointerUp(engine::GameObject* button);
};

namespace Util {

/// Forwards an answer button's pointer events to its animator and sound player.
class UtilAnswerButtonEvent : public engine::Component, public IButtonEvent {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("utilAnswerButtonAnimator", utilAnswerButtonAnimator).Need("utilButtonSEPlayer", utilButtonSEPlayer);
  }
  UtilAnswerButtonAnimator* utilAnswerButtonAnimator = nullptr;  ///< wired with the scene
  UtilButtonSEPlayer* utilButtonSEPlayer = nullptr;              ///< wired with the scene

  void OnPointerDown() override { utilAnswerButtonAnimator->OnPointerDown(gameObject()); }
  void OnPointerUp() override { utilAnswerButtonAnimator->OnPointerUp(gameObject()); }
  void OnPointerClick() override { utilButtonSEPlayer->OnPointerClick(); }
};

}  // namespace Util
