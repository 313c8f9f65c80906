// Swells the object's scale up and back without end, from the moment it is created.
#pragma once

#include "engine/core/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

class ScaleLoop : public engine::Component {
 public:
  float _initialScale = 1;
  float _finalScale = 1.1f;
  float _duration = 1;  // one swell and back, seconds
  engine::Ease _ease = engine::Ease::InOutSine;

  void Awake() override;

 private:
  engine::Tween seq_;
};
