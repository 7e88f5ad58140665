#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class Scene;

/// The references that a component needs wired before the scene starts, by field name;
/// a component lists them in ListReferences, and the scene checks them at boot.
class ReferenceList {
 public:
  /// One reference that must be set.
  ReferenceList& Need(const char* field, const void* reference) {
    if (reference == nullptr) missing_.emplace_back(field);
    return *this;
  }
  /// A list of references that must not be empty and whose every entry must be set.
  template <class List>
  ReferenceList& NeedEach(const char* field, const List& references) {
    std::size_t i = 0;
    for (const auto* reference : references) {
      if (reference == nullptr) missing_.push_back(std::string(field) + "[" + std::to_string(i) + "]");
      ++i;
    }
    if (i == 0) missing_.push_back(std::string(field) + " (empty)");
    return *this;
  }
  /// The fields that were not set.
  const std::vector<std::string>& missing() const { return missing_; }

 private:
  std::vector<std::string> missing_;
};

/// Something attached to a game object: a UI element or one of the system's components.
/// Components live as long as the scene (or until destroyed), so other components keep
/// plain pointers to them.
class Component {
 public:
  virtual ~Component() = default;

  /// The object this component sits on.
  GameObject* gameObject() const { return gameObject_; }
  /// The scene that owns the object.
  Scene* scene() const { return scene_; }

  /// Wake step: runs once for every component when the scene is loaded.
  virtual void Awake() {}
  /// Scene-start step: runs once for every component after every component woke.
  virtual void Start() {}
  /// Lists the references the scene must wire before the component wakes.
  virtual void ListReferences(ReferenceList&) const {}

  /// Whether the component was destroyed; a destroyed component takes no further part.
  bool destroyed() const { return destroyed_; }

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* gameObject_ = nullptr;
  Scene* scene_ = nullptr;
  bool destroyed_ = false;
};

/// A named node of the scene tree. It owns its children and its components.
class GameObject {
 public:
  GameObject(Scene* scene, std::string name, GameObject* parent);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  GameObject* parent() const { return parent_; }
  Scene* scene() const { return scene_; }

  /// The object's own active flag.
  bool activeSelf() const { return active_; }
  void SetActive(bool active) { active_ = active; }
  /// Active itself and every parent active: the object takes part in drawing and input.
  bool IsVisible() const;

  /// Creates a child at the end of the child list.
  GameObject& AddChild(std::string name);
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  /// The direct child with this name, or nullptr.
  GameObject* Find(std::string_view name) const;
  /// The first object with this name below this one, depth-first, or nullptr.
  GameObject* FindDeep(std::string_view name) const;
  /// The names from the root panel down to this object, joined by '/'.
  std::string Path() const;

  /// Adds a component constructed from args; returns it.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }

  /// The first live component of type T, or nullptr.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroyed()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }

  /// Every live component of type T, in the order added.
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (c->destroyed()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  void Attach(std::unique_ptr<Component> component);

  Scene* scene_;
  std::string name_;
  GameObject* parent_;
  bool active_ = true;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
