#include "app/scenes/text_bubble_builder.h"

#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"

using namespace engine;
using Vorozedo::TextBubble;

namespace text_bubble_builder {

namespace {

// text_bubble.svg at 100 px per unit: the tail tip is at (110, 272) of 440 × 280, the text
// area centred at (220, 112).
constexpr Vector2 kTailPivot{110.0f / 440, 1 - 272.0f / 280};
constexpr Vector3 kTextCentre{(220 - 110) / 100.0f, (272 - 112) / 100.0f, 0};
constexpr Vector3 kOkCentre{(410 - 110) / 100.0f, (272 - 210) / 100.0f, 0};

}  // namespace

TextBubble* BuildTextBubble(Transform* parent, Vector3 at, const char* sortingLayer) {
  GameObject* go = GameObject::Create("Text bubble", parent);
  go->SetActive(false);
  go->transform()->SetLocalPosition(at);

  auto* bubble = go->AddComponent<SpriteRenderer>();
  bubble->sprite = scene_kit::Art("text_bubble");
  bubble->sprite.pivot = kTailPivot;
  bubble->sortingLayerName = sortingLayer;
  bubble->color.a = 0;

  GameObject* textObject = GameObject::Create("Bubble text", go->transform());
  textObject->transform()->SetLocalPosition(kTextCentre);
  auto* text = textObject->AddComponent<WorldText>();
  text->boxSize = {3.6f, 1.5f};
  text->block.style.size = 0.34f;
  text->block.style.color = Color::FromRGB(0x3B2418);
  text->sortingLayerName = sortingLayer;
  text->sortingOrder = 1;
  text->color.a = 0;

  GameObject* okObject = GameObject::Create("Bubble OK", go->transform());
  okObject->transform()->SetLocalPosition(kOkCentre);
  auto* ok = okObject->AddComponent<SpriteRenderer>();
  ok->sprite = scene_kit::Art("icon_ok");
  ok->sprite.pixelsPerUnit = 140 / 0.7f;
  ok->sortingLayerName = sortingLayer;
  ok->sortingOrder = 2;
  auto* okCollider = okObject->AddComponent<CircleCollider2D>();
  okCollider->radius = 0.35f;

  auto* textBubble = go->AddComponent<TextBubble>();
  textBubble->_spriteRend = bubble;
  textBubble->_text = text;
  textBubble->_okSpriteRend = ok;
  textBubble->_okCollider = okCollider;
  go->SetActive(true);
  return textBubble;
}

}  // namespace text_bubble_builder
