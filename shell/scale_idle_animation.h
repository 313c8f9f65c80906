// An idle squash-and-stretch: the object's scale goes back and forth between two 2D scales
// until it is told to stop, finishing the swing it is in.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

class ScaleIdleAnimation : public engine::Component {
 public:
  bool _startsOnCreate = true;
  engine::Vector2 _initScale{1, 1};
  engine::Vector2 _finalScale{1.05f, 0.95f};
  float Duration = 1;  // one swing there and back, seconds
  engine::Ease _ease = engine::Ease::InOutSine;
  bool _animating = false;

  void Awake() override;

  void StartAnimation();
  void StopAnimation();
  void ScaleUp();
  void ScaleDown();

 private:
  // One swing at a time: starting again while a swing runs replaces it instead of adding a
  // second chain that fights the first over the scale.
  void Swing(engine::Vector2 to, void (ScaleIdleAnimation::*next)());

  engine::Tween swing_;
};
