// A small switch for an interface element: each call shows its own object if hidden and hides
// it if shown. A button on the object (or elsewhere) calls it.
#pragma once

#include "engine/core/component.h"

class MenuToggleable : public engine::Component {
 public:
  void ToggleShown();
};
