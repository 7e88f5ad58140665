/*
 * Runs the scene. Roots own the object tree, while a flat list of plain component pointers, in the
 * order added, drives waking, starting, reference checks and searches. Destroyed components stay
 * in that list and are skipped by their flag, so pointers to them remain valid. Placement is
 * recomputed from the root down on every query, and hit testing relies on it.
 */
#include "engine/scene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include <algorithm>

namespace engine {

Scene::Scene(Screen screen) : screen_(screen) {
  // Both defaults are members of this scene, so they live as long as the pointers to them; share,
  // opener and ads stay null until the host sets them.
  platform_.audio = &silence_;
  platform_.clocks = &systemClocks_;
  scheduler_.onError = [this](const std::string& message) { log_.Error("timed sequence stopped: " + message); };
}

// Members are destroyed in reverse order of declaration, so the object tree goes while the log,
// tweens and scheduler still exist.
Scene::~Scene() = default;

GameObject& Scene::AddPanel(std::string name) {
  roots_.push_back(std::make_unique<GameObject>(this, std::move(name), nullptr));
  GameObject& panel = *roots_.back();
  panel.AddComponent<ScreenPanel>();
  panel.AddComponent<LayoutRect>();
  return panel;
}

GameObject& Scene::AddRoot(std::string name) {
  roots_.push_back(std::make_unique<GameObject>(this, std::move(name), nullptr));
  return *roots_.back();
}

GameObject* Scene::FindPanel(std::string_view name) const {
  for (const auto& p : roots_) {
    if (p->name() == name) return p.get();
  }
  return nullptr;
}

namespace {

// The class of a component as written in the code ("TitleScene::TitleFacade").
std::string ClassName(const Component& component) {
  const char* mangled = typeid(component).name();
  int status = 0;
  char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && readable != nullptr ? readable : mangled;
  // The demangler allocates its result with malloc, so it must be freed here; on failure it is
  // null, which free accepts.
  std::free(readable);
  return name;
}

}  // namespace

std::vector<std::string> Scene::UnwiredReferences() const {
  std::vector<std::string> out;
  for (const Component* component : components_) {
    if (component->destroyed()) continue;
    ReferenceList references;
    component->ListReferences(references);
    for (const std::string& field : references.missing()) {
      out.push_back(component->gameObject()->Path() + ": " + ClassName(*component) + "." + field + " is not set");
    }
  }
  return out;
}

void Scene::Awake() {
  // Index loop: a wake step may add components, which then wake too.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (!components_[i]->destroyed()) components_[i]->Awake();
  }
}

void Scene::Start() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (!components_[i]->destroyed()) components_[i]->Start();
  }
}

void Scene::Frame(double dt) {
  // The clock moves first so that sequences are checked against the new time, and tweens step
  // before them so that a resumed sequence sees this frame's values.
  clock_.deltaTime = dt;
  clock_.time += dt;
  ++clock_.frame;
  tweens_.Update(dt);
  scheduler_.Update();
}

std::vector<PointerTrigger*> Scene::ShownTriggers() const {
  std::vector<PointerTrigger*> out;
  for (Component* c : components_) {
    if (c->destroyed() || !c->gameObject()->IsVisible()) continue;
    if (auto* t = dynamic_cast<PointerTrigger*>(c)) out.push_back(t);
  }
  return out;
}

GameObject* Scene::FindPath(std::string_view path) const {
  std::size_t start = 0;
  GameObject* current = nullptr;
  // The bound includes the end, so an empty path or a trailing slash yields an empty name and
  // returns nullptr.
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string_view name =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (name.empty()) return nullptr;
    // Levels may be skipped, but the first match is final: later names are searched only below it,
    // with no return to another object of the same name.
    current = current == nullptr ? FindPanel(name) : current->FindDeep(name);
    if (current == nullptr) return nullptr;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return current;
}

Placement Scene::PlacementOf(const GameObject& object) const {
  // A root fills the screen at one pixel per unit; its own LayoutRect is not read.
  if (object.parent() == nullptr) {
    return Placement{Rect{0.0f, 0.0f, static_cast<float>(screen_.width), static_cast<float>(screen_.height)}, 1.0f};
  }
  Placement parent = PlacementOf(*object.parent());
  const LayoutRect* layout = object.GetComponent<LayoutRect>();
  if (layout == nullptr) return parent;
  const Rect& p = parent.rect;
  const float s = parent.unitScale;
  // Anchors are fractions of the parent and offsets are in its units. With a parent at 0, 1000
  // wide and scale 2, anchors of 0.5 and offsets of -50 and 50 give edges 400 and 600.
  const float x0 = p.x + layout->anchorMin.x * p.width + layout->offsetMin.x * s;
  const float y0 = p.y + layout->anchorMin.y * p.height + layout->offsetMin.y * s;
  const float x1 = p.x + layout->anchorMax.x * p.width + layout->offsetMax.x * s;
  const float y1 = p.y + layout->anchorMax.y * p.height + layout->offsetMax.y * s;
  Placement out{Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)}, s};
  if (layout->designWidth > 0.0f) {
    // Children are laid out in design units: fit the design width (and the design
    // height, where given) into the rectangle, centred horizontally, full height.
    float scale = out.rect.width / layout->designWidth;
    // The smaller scale wins so both dimensions fit. A 720 x 1280 design in 1080 x 1600 gets
    // min(1.5, 1.25) = 1.25, so it is 900 wide and moves right by 90.
    if (layout->designHeight > 0.0f) scale = std::min(scale, out.rect.height / layout->designHeight);
    const float w = layout->designWidth * scale;
    out.rect.x += (out.rect.width - w) / 2.0f;
    out.rect.width = w;
    out.unitScale = scale;
  }
  return out;
}

GameObject* Scene::HitTest(float x, float yFromTop) const {
  const float y = static_cast<float>(screen_.height) - yFromTop;
  // Later panels and later children are drawn on top.
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) {
    if (!(*it)->activeSelf()) continue;
    if (GameObject* hit = HitTestBelow(**it, x, y)) return hit;
  }
  return nullptr;
}

// Children are tried before the object itself because they are drawn over it. They are not clipped
// to it, so a child outside its parent's rectangle can still be hit, and an object without a live
// trigger lets the point through.
GameObject* Scene::HitTestBelow(const GameObject& object, float x, float y) const {
  const auto& children = object.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (!(*it)->activeSelf()) continue;
    if (GameObject* hit = HitTestBelow(**it, x, y)) return hit;
  }
  if (object.GetComponent<PointerTrigger>() != nullptr && PlacementOf(object).rect.Contains(x, y)) {
    return const_cast<GameObject*>(&object);
  }
  return nullptr;
}

}  // namespace engine
