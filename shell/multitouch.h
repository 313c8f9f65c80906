// Sets the engine's multi-touch switch when created.
#pragma once

#include "engine/core/component.h"

class Multitouch : public engine::Component {
 public:
  bool _multiTouchEnabled = false;
  void Awake() override;
};
