// Small self-running hands that show a gesture wherever the scene places them: stretching
// dough, a swipe, a tap, dragging a pizza out of the oven, hops between topping points and an
// interface swipe. Each loops while its object is shown and stops when it is hidden.
#pragma once

#include <vector>

#include "engine/art/sprite.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

namespace engine {
class RectTransform;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Vorozedo {

// Two loops at once: local x between _pos0 and _pos1, local y between _pos2 and _pos3.
class ExtendHandMovement : public engine::Component {
 public:
  float _pos0 = 3.25f, _pos1 = -1.25f, _pos2 = -5.75f, _pos3 = -8.25f;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Tween _movementSeq1, _movementSeq2;
};

// Moves to the next of its points on each NextPoint; past the last it stays there.
class HandIngredientPizza : public engine::Component {
 public:
  std::vector<engine::Vector3> _points;
  void NextPoint();
  // Starts over on POINTS: the count back to 0, then a hop to the first.
  void Restart(std::vector<engine::Vector3> points);
  int cont() const { return _cont; }

 private:
  int _cont = 0;
};

// An interface hand swiping from _pos0 to _pos1 and back, for as long as it lives.
class HandSwipe : public engine::Component {
 public:
  float _time = 0.75f;
  engine::Vector2 _pos0{-225, 700}, _pos1{275, 700};
  engine::Ref<engine::RectTransform> _rect;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Tween _seq;
};

// Grips the pizza in the oven and pulls it down to the table; started by StartSeq.
class RemoveFromOvenHandMovement : public engine::Component {
 public:
  float _time = 0.75f;
  engine::Ref<engine::SpriteRenderer> _rend;
  engine::Sprite _A, _B;  // open, gripping
  void StartSeq();
  void OnDisable() override;
  engine::Vector3 pos0() const { return _pos0; }

 private:
  engine::Vector3 _pos0{}, _pos1{};
  engine::Tween _movementSeq;
};

// A swipe by _offset from where the hand rests, shrinking as it goes.
class SimpleSwipeHandMovement : public engine::Component {
 public:
  float _time = 0.75f;
  engine::Vector2 _offset{0.75f, 6};
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Vector3 _pos0{}, _pos1{};
  engine::Tween _movementSeq;
};

// A small press down and to the right of where the hand rests, and back.
class TapHandMovement : public engine::Component {
 public:
  float _dist = 0.5f, _time = 0.25f;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Vector3 _pos0{}, _pos1{};
  engine::Tween _movementSeq;
};

}  // namespace Vorozedo
