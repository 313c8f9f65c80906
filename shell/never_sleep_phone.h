// Runs at the screen's refresh rate and keeps the screen from sleeping.
#pragma once

#include "engine/core/component.h"

class NeverSleepPhone : public engine::Component {
 public:
  void Start() override;
};
