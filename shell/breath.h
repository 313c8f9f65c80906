// Breathes: the object's scale swells and shrinks smoothly round its normal size.
#pragma once

#include "engine/core/component.h"

class Breath : public engine::Component {
 public:
  float _timer = 0;
  float _speed = 1;
  float _amplitude = 1;

  void Update() override;
};
