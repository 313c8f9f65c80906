// Hides a rating button until the first day is over ("TutorialCompleted").
#pragma once

#include "engine/core/component.h"

class RateConditional : public engine::Component {
 public:
  void Start() override;
};
