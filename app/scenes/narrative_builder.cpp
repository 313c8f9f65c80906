/*
 * Sets up the scripted days: reads the script against the cast, gives its settings and events to a
 * new narrative manager, and builds the world-space bubble that manager speaks through. The bubble
 * stays inactive here. The hidden-ingredient pictures are handed out separately, to whichever
 * order views exist by then.
 */
#include "app/scenes/narrative_builder.h"

#include "app/scenes/scene_kit.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "game/customers/order.h"
#include "game/customers/order_bubble.h"
#include "game/customers/speech_bubble.h"
#include "game/kitchen/screen_manager.h"
#include "game/tutorial/narrative_data.h"

using namespace engine;

namespace narrative_builder {

namespace {

// Over everything else in the world, so that the counter and the money never cover a line.
constexpr const char* kLayer = "Default";
// The body draws at 500, the tail at 501 and the line at 502, so the tail hides the box's edge
// where they overlap and the text stays on top.
constexpr int kOrder = 500;
// speech_bubble.svg at 100 px a unit: 460 x 240 with the box inside 6 px; the tail's tip is
// at (35, 58) of 70 x 62 and its top 14 px lie over the box's edge.
constexpr Vector2 kBodyHalfSize{2.3f, 1.2f};
// Leaves a margin of 0.3 at each side and 0.25 above and below inside the 4.6 x 2.4 body.
constexpr Vector2 kTextBox{4.0f, 1.9f};
// How far the tip reaches past the box: 58 px less the 14 px of overlap, 0.44 units.
constexpr float kTailHeight = 0.58f - 0.14f;
// The tail's pivot is its tip, so placing the tail means placing the point it speaks from.
constexpr Vector2 kTailTipPx{35, 58};

Vorozedo::SpeechBubble* BuildSpeechBubble(Transform* screen) {
  GameObject* go = GameObject::Create("Speech bubble", screen);
  go->SetActive(false);
  auto* body = go->AddComponent<SpriteRenderer>();
  body->sprite = scene_kit::Art("narrative/speech_bubble");
  body->sortingLayerName = kLayer;
  body->sortingOrder = kOrder;
  auto* tap = go->AddComponent<BoxCollider2D>();
  // Taps count over the whole 4.6 x 2.4 body; the tail adds nothing to the collider.
  tap->size = kBodyHalfSize * 2;
  SpriteRenderer* tail = scene_kit::WorldArt("Tail", go->transform(), "narrative/speech_bubble_tail", {0, 0, 0}, kLayer,
                                             kOrder + 1, kTailTipPx);

  auto* text = scene_kit::Marker("Line", go->transform(), {0, 0.04f, 0})->gameObject()->AddComponent<WorldText>();
  text->boxSize = kTextBox;
  text->block.style.size = 0.36f;
  text->block.style.color = Color::FromRGB(0x3B2418);
  text->sortingLayerName = kLayer;
  text->sortingOrder = kOrder + 2;

  auto* bubble = go->AddComponent<Vorozedo::SpeechBubble>();
  bubble->_bubble = body;
  bubble->_tail = tail;
  bubble->_text = text;
  bubble->_screenHalfWidth = Vorozedo::ScreenManager::SCREEN_PIVOT_DIST_X / 2;
  bubble->_bodyHalfSize = kBodyHalfSize;
  bubble->_tailHeight = kTailHeight;
  return bubble;
}

}  // namespace

Vorozedo::NarrativeManager* AddNarrativeManager(GameObject* managers, Vorozedo::CharacterManager& cast,
                                                Transform* deliveryScreen) {
  // The script is read against the characters CAST holds at this moment, so the cast has to be
  // filled before this call.
  narrative_data::NarrativeData data = narrative_data::Read(cast.Characters());
  auto* narrative = managers->AddComponent<Vorozedo::NarrativeManager>();
  narrative->settings = data.settings;
  narrative->_events = std::move(data.events);
  narrative->_speechBubble = BuildSpeechBubble(deliveryScreen);
  return narrative;
}

// Call once ORDERS has its paper and bubble: one that is still null is skipped without a word and
// gets no picture.
void SetHiddenIngredientPictures(Vorozedo::OrderManager& orders) {
  const Sprite unknown = scene_kit::Art("narrative/unknown_ingredient");
  if (orders.order) orders.order->_hiddenIngredientSprite = unknown;
  if (orders.orderBubble) orders.orderBubble->_hiddenIngredientSprite = unknown;
}

}  // namespace narrative_builder
