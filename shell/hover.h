// Bobs the object gently along an axis, as if floating; its shadow stays where it is.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

class Hover : public engine::Component {
 public:
  float _speed = 1;
  engine::Vector3 _axis{0, 1, 0};
  float _amplitude = 1;
  engine::Ref<engine::Transform> _shadow;

  void Update() override;
};
