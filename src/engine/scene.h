#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/platform.h"
#include "engine/services.h"
#include "engine/timing.h"
#include "engine/ui.h"

namespace engine {

/// Where an object is drawn: its rectangle in screen pixels (lower-left origin) and the
/// number of pixels per layout unit that its children use.
struct Placement {
  Rect rect;
  float unitScale = 1.0f;
};

/// The one scene: owns every object and component, the frame clock, the timed sequences,
/// the tweens and the services. Runs construct, wake and start, then frames and events,
/// all on one thread.
class Scene {
 public:
  explicit Scene(Screen screen = {});
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  /// Creates a screen panel: a root object with a ScreenPanel and a full-screen LayoutRect.
  GameObject& AddPanel(std::string name);
  /// Creates a root object that is not a panel (a holder of scene-wide components).
  GameObject& AddRoot(std::string name);
  /// Every root object, panels and others, in the order created.
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  /// The root object with this name, or nullptr.
  GameObject* FindPanel(std::string_view name) const;

  /// Every reference that a component lists as needed and that is not set, as
  /// "OBJECT PATH: Class.field", in the order the components were added.
  std::vector<std::string> UnwiredReferences() const;
  /// Wake step of every component, in the order they were added.
  void Awake();
  /// Scene-start step of every component, in the order they were added.
  void Start();
  /// Advances the frame clock by dt seconds: tweens step, then due sequences resume.
  void Frame(double dt);

  /// Every pointer trigger on a visible object, in scene order (parents first).
  std::vector<PointerTrigger*> ShownTriggers() const;
  /// The first live component of type T on a visible object, in scene order.
  template <class T>
  T* FindShownComponent() const {
    for (Component* c : components_) {
      if (c->destroyed() || !c->gameObject()->IsVisible()) continue;
      if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
  }
  /// Every live component of type T, shown or not, in the order added.
  template <class T>
  std::vector<T*> FindAllComponents() const {
    std::vector<T*> out;
    for (Component* c : components_) {
      if (c->destroyed()) continue;
      if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
  }
  /// Destroys one component; its object stays.
  void Destroy(Component& component) { component.destroyed_ = true; }

  /// A panel name, then names each searched depth-first below the object found so far.
  GameObject* FindPath(std::string_view path) const;
  /// Where the object is drawn now.
  Placement PlacementOf(const GameObject& object) const;
  /// The topmost visible object with a pointer trigger under a screen point given with a
  /// top-left origin, or nullptr.
  GameObject* HitTest(float x, float yFromTop) const;

  /// Starts a timed sequence now; it runs up to its first wait inside this call.
  void StartRoutine(Routine routine) { scheduler_.Adopt(std::move(routine)); }
  /// A pause of a timed sequence on this scene's frame clock.
  WaitSeconds Wait(double seconds) { return WaitSeconds{&scheduler_, seconds}; }

  FrameClock& clock() { return clock_; }
  const FrameClock& clock() const { return clock_; }
  Scheduler& scheduler() { return scheduler_; }
  Tweens& tweens() { return tweens_; }
  Log& log() { return log_; }
  Random& random() { return random_; }
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  Platform& platform() { return platform_; }

  /// Called by GameObject for every component added.
  void Register(Component* component) { components_.push_back(component); }

 private:
  GameObject* HitTestBelow(const GameObject& object, float x, float y) const;

  Screen screen_;
  FrameClock clock_;
  Scheduler scheduler_{clock_};
  Tweens tweens_;
  Log log_;
  Random random_;
  Platform platform_;
  SilentAudio silence_;
  SystemClocks systemClocks_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> components_;
};

}  // namespace engine
