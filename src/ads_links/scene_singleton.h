#pragma once

#include <map>
#include <string>

#include "engine/object.h"
#include "engine/scene.h"

/// Base of a scene component of which a scene holds exactly one, reachable through
/// Instance. T names itself with a `static constexpr const char* kComponentName`.
///
/// The instance is kept per scene: the app has one scene, but tests and tools may hold
/// several at once, and each must find its own.
template <class T>
class SceneSingleton : public engine::Component {
 public:
  ~SceneSingleton() override {
    auto& all = instances();
    auto it = all.find(scene());
    if (it != all.end() && it->second == this) all.erase(it);
  }

  /// The one instance of T in the scene, found on first use among the shown objects;
  /// nullptr, with an error line in the log, when the scene has none.
  static T* Instance(engine::Scene& scene) {
    auto& all = instances();
    T*& instance = all[&scene];
    if (instance == nullptr) instance = scene.FindShownComponent<T>();
    if (instance == nullptr) {
      all.erase(&scene);
      scene.log().Error(std::string(T::kComponentName) + " がアタッチされているオブジェクトはシーン内にありません。");
      return nullptr;
    }
    return instance;
  }

  /// The wake step only settles the instance.
  void Awake() override { CheckInstance(); }

 protected:
  /// True if this component is, or has now become, the instance; false if it was a
  /// second one and has destroyed itself (its object stays).
  bool CheckInstance() {
    auto& all = instances();
    auto it = all.find(scene());
    if (it == all.end() || it->second == nullptr) {
      all[scene()] = static_cast<T*>(this);
      return true;
    }
    if (Instance(*scene()) == this) return true;
    scene()->Destroy(*this);
    return false;
  }

 private:
  /// The instance of each scene that has one.
  static std::map<const engine::Scene*, T*>& instances() {
    static std::map<const engine::Scene*, T*> map;
    return map;
  }
};
