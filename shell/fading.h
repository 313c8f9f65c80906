// Fades an image back and forth between two alphas for as long as it lives.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

class Fading : public engine::Component {
 public:
  // This object's own image when not set.
  engine::Ref<engine::Image> _im;
  float _time = 0.5f;
  float _max = 1;
  float _min = 0;
  bool _state = false;  // true: the next fade goes to _max

  void Awake() override;
  void Start() override;

  void Fade();

 private:
  void FadeTo(float alpha);
};
