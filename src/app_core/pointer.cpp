#include "app_core/pointer.h"

namespace app_core {

bool PointerRouter::Down(double x, double yFromTop) {
  Cancel();  // a second press without a release ends the first one elsewhere
  engine::GameObject* hit = scene_.HitTest(static_cast<float>(x), static_cast<float>(yFromTop));
  if (hit == nullptr) return false;
  auto* trigger = hit->GetComponent<engine::PointerTrigger>();
  // Only a press that was delivered is followed by a release: a button disabled while
  // it was pressed (during a screen switch) gives no click later either.
  if (trigger == nullptr || !trigger->PointerDown()) return false;
  pressed_ = hit;
  return true;
}

bool PointerRouter::Up(double x, double yFromTop, bool onScreen) {
  engine::GameObject* pressed = pressed_;
  pressed_ = nullptr;
  if (pressed == nullptr) return false;
  auto* trigger = pressed->GetComponent<engine::PointerTrigger>();
  if (trigger == nullptr) return false;
  const bool over = onScreen && scene_.HitTest(static_cast<float>(x), static_cast<float>(yFromTop)) == pressed;
  return trigger->PointerUp(over);
}

void PointerRouter::Cancel() {
  engine::GameObject* pressed = pressed_;
  pressed_ = nullptr;
  if (pressed == nullptr) return;
  if (auto* trigger = pressed->GetComponent<engine::PointerTrigger>()) trigger->PointerUp(false);
}

}  // namespace app_core
