// A speech bubble in the world that fades in with a line of text and fades away again.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"

namespace Vorozedo {

class TextBubble : public engine::Component {
 public:
  // The bubble; this object's own sprite when not set.
  engine::Ref<engine::SpriteRenderer> _spriteRend;
  // An OK mark and its touch area, placed by the scene.
  engine::Ref<engine::SpriteRenderer> _okSpriteRend;
  engine::Ref<engine::Collider2D> _okCollider;
  engine::Ref<engine::WorldText> _text;
  bool _popped = false;

  static constexpr float kPopInDuration = 0.25f;
  static constexpr float kPopOutDuration = 1.0f;

  void Awake() override;

  void SetText(const std::string& text);
  // Fades in (true), or fades out and then clears the text (false).
  void Pop(bool v);
};

}  // namespace Vorozedo
