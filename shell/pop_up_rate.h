// The rating prompt. Until its panel is in, showing it only sets the shown flag that the store
// waits on.
#pragma once

#include "engine/core/component.h"

class PopUpRate : public engine::Component {
 public:
  bool shown = false;

  void RateShow(bool goIn);
  void Back() { RateShow(false); }
};
