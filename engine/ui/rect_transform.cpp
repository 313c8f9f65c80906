#include "engine/ui/rect_transform.h"

#include <unordered_set>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

bool HasCanvas(const Transform* t) { return Canvas::OnObject(t->gameObject()); }

// Every live element, so the layout tells them from plain transforms without a type lookup.
std::unordered_set<const Transform*>& Elements() {
  static std::unordered_set<const Transform*> elements;
  return elements;
}

struct LayoutState {
  bool allChanged = true;
  Vector2 canvasSize{};
};
LayoutState& State() {
  static LayoutState state;
  return state;
}

}  // namespace

RectTransform::RectTransform() { Elements().insert(this); }

RectTransform::~RectTransform() { Elements().erase(this); }

RectTransform* RectTransform::Of(Transform* t) {
  return t && Elements().contains(t) ? static_cast<RectTransform*>(t) : nullptr;
}

const RectTransform* RectTransform::Of(const Transform* t) {
  return t && Elements().contains(t) ? static_cast<const RectTransform*>(t) : nullptr;
}

void RectTransform::MarkAllChanged() { State().allChanged = true; }

void RectTransform::RefreshChangedLayout() {
  LayoutState& state = State();
  if (Canvas::size() != state.canvasSize) {
    state.canvasSize = Canvas::size();
    state.allChanged = true;
  }
  // An element needs laying out again only when it moved to another parent (or the canvas
  // changed size): with no change to the hierarchy since the last look, there is none to find.
  static uint64_t lookedAt = ~uint64_t{0};
  if (!state.allChanged && GameObject::structureVersion() == lookedAt) return;
  lookedAt = GameObject::structureVersion();
  // Laying out one element can lay out others below it; collect first, apply after.
  static std::vector<RectTransform*> changed;
  changed.clear();
  for (const Transform* t : Elements()) {
    auto* rt = const_cast<RectTransform*>(static_cast<const RectTransform*>(t));
    if (rt->gameObject() && (state.allChanged ? !rt->ParentRect() : rt->parent() != rt->laidOutParent_))
      changed.push_back(rt);
  }
  state.allChanged = false;
  for (RectTransform* rt : changed) rt->ApplyLayout();
}

void RectTransform::SetAnchorMin(Vector2 v) {
  AdoptMovedPosition();
  anchorMin_ = v;
  ApplyLayout();
}

void RectTransform::SetAnchorMax(Vector2 v) {
  AdoptMovedPosition();
  anchorMax_ = v;
  ApplyLayout();
}

void RectTransform::SetPivot(Vector2 v) {
  AdoptMovedPosition();
  pivot_ = v;
  ApplyLayout();
}

void RectTransform::SetSizeDelta(Vector2 v) {
  AdoptMovedPosition();
  sizeDelta_ = v;
  ApplyLayout();
}

Vector2 RectTransform::anchoredPosition() const {
  Vector2 local = localPosition().xy();
  return local == writtenLocal_ ? anchoredPosition_ : local - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  anchoredPosition_ = v;
  WriteLocalPosition();  // children are placed against this rect's size, which stays
}

bool RectTransform::HoldsCanvas() const { return HasCanvas(this); }

Rect RectTransform::rect() const {
  if (HoldsCanvas()) return {0, 0, Canvas::size().x, Canvas::size().y};
  const RectTransform* parentRect = ParentRect();
  Vector2 parentSize = parentRect ? parentRect->rect().size() : Vector2{};
  Vector2 size = Mul(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
  Vector2 min = -Mul(pivot_, size);
  return {min.x, min.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
  const RectTransform* parentRect = ParentRect();
  if (!parentRect) return {};
  Rect p = parentRect->rect();
  return p.min() + Mul(p.size(), anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_));
}

Vector2 RectTransform::EffectiveLocalPosition() const {
  Vector2 local = localPosition().xy();
  return local == writtenLocal_ ? AnchorReference() + anchoredPosition_ : local;
}

Matrix2D RectTransform::localToCanvasMatrix() const {
  Matrix2D m;
  for (const Transform* t = this; t && !HasCanvas(t); t = t->parent()) {
    const RectTransform* rt = Of(t);
    Matrix2D local = rt ? Matrix2D::TRS(rt->EffectiveLocalPosition(), t->localEulerAngles().z, t->localScale().xy())
                        : t->localMatrix();
    m = local * m;
  }
  return m;
}

std::array<Vector2, 4> RectTransform::GetCanvasCorners() const {
  Rect r = rect();
  Matrix2D m = localToCanvasMatrix();
  return {m.MultiplyPoint({r.xMin(), r.yMin()}), m.MultiplyPoint({r.xMin(), r.yMax()}),
          m.MultiplyPoint({r.xMax(), r.yMax()}), m.MultiplyPoint({r.xMax(), r.yMin()})};
}

void RectTransform::ApplyLayout() {
  laidOutParent_ = parent();
  if (!HoldsCanvas()) {
    AdoptMovedPosition();
    WriteLocalPosition();
  }
  for (Transform* child : children())
    if (RectTransform* rt = Of(child)) rt->ApplyLayout();
}

void RectTransform::AdoptMovedPosition() {
  Vector2 local = localPosition().xy();
  if (local == writtenLocal_) return;
  anchoredPosition_ = local - AnchorReference();
  writtenLocal_ = local;
}

void RectTransform::WriteLocalPosition() {
  if (HoldsCanvas()) return;
  writtenLocal_ = AnchorReference() + anchoredPosition_;
  SetLocalPosition({writtenLocal_.x, writtenLocal_.y, localPosition().z});
}

}  // namespace engine
