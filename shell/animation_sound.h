// Lets an animation's events play named sound effects on their own frames.
#pragma once

#include <string>

#include "engine/core/component.h"

class AnimationSound : public engine::Component {
 public:
  void PlaySound(const std::string& name) const;
};
