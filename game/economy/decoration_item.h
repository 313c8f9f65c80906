// A decoration place in the scene: shows the look selected when the scene started, or nothing
// when that look has no picture.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "game/economy/decoration_item_data.h"

namespace Vorozedo {

class DecorationItem : public engine::Component {
 public:
  const DecorationItemData* _decorationItemData = nullptr;
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;

  void Start() override;
};

}  // namespace Vorozedo
