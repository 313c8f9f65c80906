// Wiggles an icon to catch the eye: a quick rock to each side and back, then a pause, without end.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

class RotateIcon : public engine::Component {
 public:
  engine::Vector3 _rot{0, 0, 30};
  float _rotTime = 0.25f;
  float _interval = 1;

  void Start() override;

 private:
  engine::Tween seq_;
};
