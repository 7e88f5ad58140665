#include "engine/ui.h"

#include <exception>

#include "engine/scene.h"

namespace engine {

namespace {

// A handler that fails ends its own action only; the failure goes to the log and the
// other receivers still get the event.
template <class F>
void Guarded(Scene* scene, F&& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    scene->log().Error(e.what());
  }
}

}  // namespace

bool PointerTrigger::CanDeliver() const { return enabled && !destroyed() && gameObject()->IsVisible(); }

bool PointerTrigger::PointerDown() {
  if (!CanDeliver()) return false;
  for (PointerReceiver* r : gameObject()->GetComponents<PointerReceiver>())
    Guarded(scene(), [r] { r->OnPointerDown(); });
  return true;
}

bool PointerTrigger::PointerUp(bool overObject) {
  if (!CanDeliver()) return false;
  // Receivers are collected before delivery: a handler may change the scene.
  const std::vector<PointerReceiver*> receivers = gameObject()->GetComponents<PointerReceiver>();
  for (PointerReceiver* r : receivers) Guarded(scene(), [r] { r->OnPointerUp(); });
  if (!overObject) return true;
  for (PointerReceiver* r : receivers) Guarded(scene(), [r] { r->OnPointerClick(); });
  const auto listeners = clickListeners_;
  for (const auto& listener : listeners) Guarded(scene(), listener);
  return true;
}

void SoundPlayer::Play() { scene()->platform().audio->Play(*this); }

}  // namespace engine
