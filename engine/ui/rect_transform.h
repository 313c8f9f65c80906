// The transform of an interface element: a rectangle laid out against its parent's rectangle.
// Its edges are anchored at fractions of the parent's rect (anchorMin and anchorMax: equal
// for a point anchor, apart to stretch), sizeDelta is its size beyond the anchored span, and
// anchoredPosition places its pivot relative to the anchors. Interface space is y up.
#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace engine {

class RectTransform : public Transform {
 public:
  RectTransform();
  ~RectTransform() override;
  RectTransform(const RectTransform&) = delete;
  RectTransform& operator=(const RectTransform&) = delete;

  // T as a RectTransform, or null when it is a plain Transform; no type lookup.
  static RectTransform* Of(Transform* t);
  static const RectTransform* Of(const Transform* t);
  // Lays out again where something changed since the last call: an element moved to another
  // parent, or every element when the canvas size or a canvas came or went.
  static void RefreshChangedLayout();
  // A canvas came or went: the next refresh lays out everything.
  static void MarkAllChanged();

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  // The point of the rect that anchoredPosition places, and that rotation and scale turn around.
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);

  // The rect in its own space, where the pivot is the origin. A canvas's rect is the canvas.
  Rect rect() const;
  // From this element's space to its canvas's space (canvas units, origin at the canvas's
  // bottom-left); to the root's space when there is no canvas above it.
  Matrix2D localToCanvasMatrix() const;
  // Bottom-left, top-left, top-right, bottom-right, in canvas units.
  std::array<Vector2, 4> GetCanvasCorners() const;

  // The layout, not localPosition, says where an element is: localPosition is rewritten from
  // it here and below, so the world matrix agrees with the layout after a parent's size
  // changes. A localPosition set directly (a move tween, SetParent keeping the world place)
  // is kept and read back into anchoredPosition.
  void ApplyLayout();

 private:
  bool HoldsCanvas() const;
  // The anchors' reference point for the pivot, in the parent's space.
  Vector2 AnchorReference() const;
  Vector2 EffectiveLocalPosition() const;
  // Takes over a localPosition set from outside since the layout last wrote it.
  void AdoptMovedPosition();
  void WriteLocalPosition();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{};
  Vector2 sizeDelta_{100, 100};
  const RectTransform* ParentRect() const { return Of(parent()); }

  Vector2 writtenLocal_{};  // the local x and y the layout last wrote; z is always the transform's own
  const Transform* laidOutParent_ = nullptr;  // the parent the layout last placed this against
};

}  // namespace engine
