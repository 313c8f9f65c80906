// Marks its object to survive scene loads once it starts.
#pragma once

#include "engine/core/component.h"

class PersistentObject : public engine::Component {
 public:
  void Start() override;
};
