// Shakes the object's rotation now and then, after a first delay, to draw the eye to it.
#pragma once

#include "engine/core/component.h"

class ShakeRot : public engine::Component {
 public:
  float _delay = 0;
  float _shake = 2;  // seconds of each shake

  static constexpr float kPause = 0.25f;  // between two shakes

  void Start() override;

  void ShakePos();
};
