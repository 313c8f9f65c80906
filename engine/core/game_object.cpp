#include "engine/core/game_object.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

GameObject::GameObject(std::string n, Scene* scene) : name(std::move(n)), scene_(scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Make(std::move(name), parent, std::make_unique<Transform>());
}

GameObject* GameObject::Make(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
  Engine& engine = Engine::Get();
  Scene* scene = parent ? parent->gameObject()->scene() : &engine.activeScene();
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
  GameObject* go = owned.get();
  scene->objects_.push_back(std::move(owned));

  Transform* t = transform.get();
  t->gameObject_ = go;
  t->awoken_ = true;
  t->started_ = true;
  t->enabledState_ = true;
  go->transform_ = t;
  go->components_.push_back(std::move(transform));
  if (parent) {
    t->parent_ = parent;
    parent->children_.push_back(t);
  }
  go->activeInHierarchy_ = !parent || parent->gameObject()->activeInHierarchy();
  MarkStructureChanged();
  return go;
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  MarkStructureChanged();
  if (activeInHierarchy_ && !IsDestroying()) {
    raw->awoken_ = true;
    raw->Awake();
    raw->RefreshEnabledState();
  }
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

void GameObject::RefreshActive() {
  Transform* parent = transform_->parent();
  bool now = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  MarkStructureChanged();
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    if (now && !c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
    c->RefreshEnabledState();
  }
  // A handler may re-parent children meanwhile: walk a copy.
  std::vector<Transform*> children = transform_->children();
  for (Transform* child : children) child->gameObject()->RefreshActive();
}

void GameObject::MoveToScene(Scene* target) {
  if (scene_ == target) return;
  MarkStructureChanged();
  auto& from = scene_->objects_;
  for (auto it = from.begin(); it != from.end(); ++it)
    if (it->get() == this) {
      target->objects_.push_back(std::move(*it));
      from.erase(it);
      break;
    }
  scene_ = target;
  for (Transform* child : transform_->children()) child->gameObject()->MoveToScene(target);
}

}  // namespace engine

namespace engine {

std::vector<GameObject*> GameObject::childObjects() const {
  std::vector<GameObject*> out;
  out.reserve(transform_->children().size());
  for (Transform* c : transform_->children()) out.push_back(c->gameObject());
  return out;
}

GameObject* GameObject::parentObject() const {
  Transform* p = transform_->parent();
  return p ? p->gameObject() : nullptr;
}

}  // namespace engine
