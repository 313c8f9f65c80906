// Makes the button on its own object click audibly: every click plays "button".
#pragma once

#include "engine/core/component.h"

class OnClickSound : public engine::Component {
 public:
  void Awake() override;
  void PlayClickSound();
};
