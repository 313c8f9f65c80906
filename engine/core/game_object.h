// A named thing in a scene: an active flag, a transform, and the components that give it
// behaviour. Objects are owned by their scene; everyone else holds a Ref.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Component;
class Transform;
class Scene;

class GameObject : public Object {
 public:
  ~GameObject() override;

  // A new object in the active scene (or in PARENT's scene, as its child), with a plain Transform.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // The same with a Transform subclass (RectTransform for interface elements).
  template <class TransformT>
  static GameObject* CreateWith(std::string name, Transform* parent = nullptr);

  std::string name;

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Depth-first over this object and its descendants.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Moves whenever an object or component is added, destroyed, moved in the hierarchy, activated
  // or enabled, so caches of the hierarchy (the canvases' draw lists) know to rebuild.
  static uint64_t structureVersion() { return structureVersion_; }
  static void MarkStructureChanged() { ++structureVersion_; }

 private:
  friend class Engine;
  friend class Transform;
  friend class Scene;
  GameObject(std::string n, Scene* scene);
  static GameObject* Make(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
  void AttachComponent(std::unique_ptr<Component> c);
  // Recomputes activeInHierarchy here and below, running OnEnable/OnDisable where it changes.
  void RefreshActive();
  void MoveToScene(Scene* scene);
  // The hierarchy seen as objects, so the templates above need no complete Transform.
  std::vector<GameObject*> childObjects() const;
  GameObject* parentObject() const;

  inline static uint64_t structureVersion_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

template <class TransformT>
GameObject* GameObject::CreateWith(std::string n, Transform* parent) {
  static_assert(std::is_base_of_v<Transform, TransformT>);
  return Make(std::move(n), parent, std::make_unique<TransformT>());
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = c.get();
  AttachComponent(std::move(c));
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (!c->destroyed_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (!c->destroyed_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (GameObject* child : childObjects())
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (GameObject* child : childObjects())
    for (T* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* g = this; g; g = g->parentObject())
    if (T* c = g->GetComponent<T>()) return c;
  return nullptr;
}

}  // namespace engine
