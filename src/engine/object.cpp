/*
 * Builds and searches the tree of scene nodes. A parent owns its children and each child keeps a
 * plain pointer back, so visibility and paths are worked out by walking upwards on each call.
 * Attaching a component also enters it in the scene's flat list.
 */
#include "engine/object.h"

#include <stdexcept>

#include "engine/scene.h"

namespace engine {

GameObject::GameObject(Scene* scene, std::string name, GameObject* parent)
    : scene_(scene), name_(std::move(name)), parent_(parent) {}

bool GameObject::IsVisible() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (!o->active_) return false;
  }
  return true;
}

GameObject& GameObject::AddChild(std::string name) {
  children_.push_back(std::make_unique<GameObject>(scene_, std::move(name), this));
  return *children_.back();
}

GameObject* GameObject::Find(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  return nullptr;
}

GameObject& GameObject::Require(std::string_view name) const {
  GameObject* child = Find(name);
  if (child == nullptr) throw std::out_of_range(Path() + " has no child " + std::string(name));
  return *child;
}

void GameObject::ThrowMissingComponent(std::size_t index) const {
  throw std::out_of_range(Path() + " lacks required component " + std::to_string(index + 1) + " of its kind");
}

// A child's whole subtree is searched before its next sibling, so a deeply nested match under the
// first child wins over a direct second child of that name.
GameObject* GameObject::FindDeep(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (GameObject* found = child->FindDeep(name)) return found;
  }
  return nullptr;
}

std::string GameObject::Path() const {
  if (parent_ == nullptr) return name_;
  return parent_->Path() + "/" + name_;
}

// The links are set after the component's constructor has run, so inside that constructor
// gameObject() and scene() are still null.
void GameObject::Attach(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  component->scene_ = scene_;
  components_.push_back(std::move(component));
  scene_->Register(components_.back().get());
}

}  // namespace engine
