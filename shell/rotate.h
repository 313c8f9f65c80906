// Spins the object about the depth axis; a tap can make it whirl and then slow back down.
#pragma once

#include "engine/core/component.h"
#include "engine/input/i_pointer_click_handler.h"

class Rotate : public engine::Component, public engine::IPointerClickHandler {
 public:
  float _speed = 15;  // degrees per second
  float _initialSpeed = 50;
  float _burstMultiplier = 25;
  bool _bursting = false;
  bool _canBurst = false;

  void Start() override;
  void Update() override;
  void OnPointerClick(const engine::PointerEvent& e) override;

  void Burst();
};
