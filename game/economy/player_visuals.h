// The cook's skin: which pictures the cook's postures show. For now the default look, and
// the hands that go under the table at the day's end.
#pragma once

#include "engine/core/component.h"

namespace Vorozedo {

class PlayerVisuals : public engine::Component {
 public:
  void Start() override { SetUp(); }
  void SetUp() {}
  void SetHandsUnderTable() { handsUnderTable_ = true; }
  bool handsUnderTable() const { return handsUnderTable_; }

 private:
  bool handsUnderTable_ = false;
};

}  // namespace Vorozedo
