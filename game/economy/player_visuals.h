// Dresses the cook in the worn skin: the body and both arms of the rig that walks the three
// kitchen screens, again whenever the worn skin changes; and, at the day's end, the hands that
// go under the table.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

namespace Vorozedo {

class PlayerVisuals : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> _bodySpriteRenderer;
  engine::Ref<engine::SpriteRenderer> _leftArmSpriteRenderer;
  engine::Ref<engine::SpriteRenderer> _rightArmSpriteRenderer;

  void Start() override;
  void OnDestroy() override;
  void SetUp();
  // The arms go behind the counter's edge, on the cook's own sorting layer.
  void SetHandsUnderTable();
  bool handsUnderTable() const { return handsUnderTable_; }

 private:
  bool handsUnderTable_ = false;
};

}  // namespace Vorozedo
