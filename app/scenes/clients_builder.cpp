#include "app/scenes/clients_builder.h"

#include <string>

#include "app/scenes/emoji_builder.h"
#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/customers/client.h"
#include "game/customers/client_manager.h"
#include "game/customers/clients_data.h"
#include "shell/scale_idle_animation.h"

using namespace engine;

namespace clients_builder {

namespace {

constexpr const char* kLayer = "Clients";
// The waiting bubble's tap area, round its body (the file's x 26-210, y 8-126 at 100 px a unit).
constexpr Vector2 kBubbleTapSize{1.9f, 1.3f}, kBubbleTapOffset{1.04f, 1.0f};
// The breathing: a slight squash and stretch.
constexpr Vector2 kBreathScale{1.03f, 0.97f};

Vorozedo::Client* BuildSlot(int index, Vorozedo::ClientManager& manager, Transform* screen, Vector2 at,
                            const Vorozedo::Client::Settings& settings) {
  auto* slot = GameObject::Create("Client " + std::to_string(index), screen);
  slot->SetActive(false);
  slot->transform()->SetLocalPosition({at.x, at.y, 0});
  Transform* customer = scene_kit::Marker("Customer", slot->transform(), {0, 0, 0});

  // The figure breathes; the outline is made before the body so that it is drawn under it.
  Transform* figure = scene_kit::Marker("Figure", customer, {0, 0, 0});
  auto* breath = figure->gameObject()->AddComponent<ScaleIdleAnimation>();
  breath->_startsOnCreate = false;
  breath->_finalScale = kBreathScale;
  SpriteRenderer* outline = scene_kit::WorldArt("Outline", figure, "clients/outline_glow", {0, 0, 0}, kLayer);
  outline->SetEnabled(false);
  auto* body = scene_kit::Marker("Body", figure, {0, 0, 0})->gameObject()->AddComponent<SpriteRenderer>();
  body->sortingLayerName = kLayer;
  auto* bodyTap = body->gameObject()->AddComponent<BoxCollider2D>();
  bodyTap->SetEnabled(false);

  SpriteRenderer* bubble = scene_kit::WorldArt("Waiting bubble", customer, "clients/waiting_bubble", {0, 0, 0}, kLayer,
                                               Vorozedo::Client::kSlotOrder, {14, 172});
  bubble->transform()->SetLocalScale({0, 0, 1});
  auto* bubbleTap = bubble->gameObject()->AddComponent<BoxCollider2D>();
  bubbleTap->size = kBubbleTapSize;
  bubbleTap->offset = kBubbleTapOffset;
  bubbleTap->SetEnabled(false);

  Transform* emojiRoot = scene_kit::Marker("Emojis", customer, {0, 0, 0});

  auto* client = slot->AddComponent<Vorozedo::Client>();
  client->settings = settings;
  client->_index = index;
  client->_customer = customer;
  client->_clientSprite = body;
  client->_clientOutline = outline;
  client->_collClient = bodyTap;
  client->_bubbleWaiting = bubble;
  client->_collWaiting = bubbleTap;
  client->idleAnimation = breath;
  client->_emojiRoot = emojiRoot;
  client->_emojis = emoji_builder::BuildEmojis(emojiRoot);
  client->_manager = &manager;
  return client;
}

}  // namespace

std::vector<Vorozedo::Client*> BuildClients(Vorozedo::ClientManager& manager, Transform* deliveryScreen) {
  const clients_data::ClientsData data = clients_data::Read();
  manager.settings = data.manager;
  std::vector<Vorozedo::Client*> slots;
  for (const Vector2& at : data.slots) {
    Vorozedo::Client* client = BuildSlot(static_cast<int>(slots.size()), manager, deliveryScreen, at, data.client);
    manager._clients.emplace_back(client);
    slots.push_back(client);
  }
  // The counter's front, below the counter top: bg_delivery's own from world y -6.95 down.
  scene_kit::WorldArt("Counter front", deliveryScreen, "clients/counter_front", {0, -12.225f, 0}, "Counter");
  return slots;
}

}  // namespace clients_builder
