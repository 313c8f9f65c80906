#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

Transform* Transform::GetChild(int index) const {
  return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->gameObject()->name == part) {
        next = c;
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  std::erase(s, this);
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
  GameObject::MarkStructureChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->childCount() : 0); }

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) return;  // would make a cycle
  Vector3 worldPos = position();
  Vector3 worldEuler = eulerAngles();
  Vector3 worldScale = lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  GameObject::MarkStructureChanged();
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetEulerAngles(worldEuler);
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                   ps.z != 0 ? worldScale.z / ps.z : 0};
  }
  GameObject* go = gameObject();
  if (parent_ && parent_->gameObject()->scene() != go->scene()) go->MoveToScene(parent_->gameObject()->scene());
  go->RefreshActive();
}

Matrix2D Transform::localMatrix() const {
  return Matrix2D::TRS({localPosition_.x, localPosition_.y}, localEuler_.z, {localScale_.x, localScale_.y});
}

Matrix2D Transform::localToWorldMatrix() const {
  Matrix2D m = localMatrix();
  for (const Transform* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

float Transform::WorldZ() const {
  float z = 0;
  for (const Transform* t = this; t; t = t->parent_) z += t->localPosition_.z;
  return z;
}

Vector3 Transform::position() const {
  Vector2 p = parent_ ? parent_->localToWorldMatrix().MultiplyPoint(localPosition_.xy()) : localPosition_.xy();
  return {p.x, p.y, WorldZ()};
}

void Transform::SetPosition(Vector3 p) {
  if (!parent_) {
    SetLocalPosition(p);
    return;
  }
  Vector2 local = parent_->worldToLocalMatrix().MultiplyPoint(p.xy());
  SetLocalPosition({local.x, local.y, p.z - parent_->WorldZ()});
}

Vector3 Transform::eulerAngles() const {
  float z = 0;
  for (const Transform* t = this; t; t = t->parent_) z += t->localEuler_.z;
  return {localEuler_.x, localEuler_.y, Mathf::Repeat(z, 360.0f)};
}

void Transform::SetEulerAngles(Vector3 e) {
  float parentZ = parent_ ? parent_->eulerAngles().z : 0;
  localEuler_ = {e.x, e.y, e.z - parentZ};
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
  return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector2 p = localToWorldMatrix().MultiplyPoint(local.xy());
  return {p.x, p.y, WorldZ() + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector2 p = worldToLocalMatrix().MultiplyPoint(world.xy());
  return {p.x, p.y, world.z - WorldZ()};
}

}  // namespace engine
