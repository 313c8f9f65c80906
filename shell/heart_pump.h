// Beats like a heart: a quick double swell of the object's scale, then a rest, without end.
#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

class HeartPump : public engine::Component {
 public:
  float _interval = 1;     // rest after each double beat, seconds
  float _pumpTime = 0.4f;  // one beat, seconds
  float _minSize = 1;
  float _maxSize = 1.15f;
  engine::Tween seq;

  void Start() override;
};
