#pragma once

#include "engine/scene.h"

namespace app_core {

/// Routes one pointer (the mouse or the first finger) to the scene's pointer triggers,
/// hit-testing as the driver's `tap` does: a press reaches the trigger of the topmost
/// visible object under it; the release reaches that same trigger, with a click when it
/// is released over the same object and without one elsewhere.
class PointerRouter {
 public:
  explicit PointerRouter(engine::Scene& scene) : scene_(scene) {}

  /// Pointer pressed at a screen point (top-left origin). Returns whether a trigger took it.
  bool Down(double x, double yFromTop);
  /// Pointer released at a screen point; `onScreen` is false when it was released off the
  /// screen (on a bar or outside the window). Returns whether anything was delivered.
  bool Up(double x, double yFromTop, bool onScreen);
  /// The pointer went away without a release (the window lost it): released elsewhere.
  void Cancel();
  /// Whether a press is being held on an object.
  bool pressing() const { return pressed_ != nullptr; }

 private:
  engine::Scene& scene_;
  engine::GameObject* pressed_ = nullptr;
};

}  // namespace app_core
