#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

bool HasCanvas(const Transform* t) { return t->gameObject()->GetComponent<Canvas>() != nullptr; }

}  // namespace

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
  auto* parentRect = dynamic_cast<const RectTransform*>(parent());
  Vector2 parentSize = parentRect ? parentRect->rect().size() : Vector2{};
  Vector2 size = Mul(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
  Vector2 min = -Mul(pivot_, size);
  return {min.x, min.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
  auto* parentRect = dynamic_cast<const RectTransform*>(parent());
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
    auto* rt = dynamic_cast<const RectTransform*>(t);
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
  if (!HoldsCanvas()) {
    AdoptMovedPosition();
    WriteLocalPosition();
  }
  for (Transform* child : children())
    if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->ApplyLayout();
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
