#include "app/scenes/ingredients_builder.h"

#include <cctype>
#include <cmath>
#include <string>

#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "game/pizza/ingredient_drawer.h"
#include "game/pizza/ingredient_input_controller.h"
#include "game/pizza/ingredient_manager.h"
#include "game/pizza/ingredient_shelf.h"
#include "game/pizza/pizza.h"
#include "game/pizza/pizza_spreadable.h"

using namespace engine;
using Vorozedo::IngredientType;

namespace ingredients_builder {

namespace {

constexpr float kPi = 3.14159265f;

std::string Lower(const char* name) {
  std::string s(name);
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

using scene_kit::Art;

bool IsTopping(IngredientType type) { return type != IngredientType::Sauce && type != IngredientType::Cheese; }

SpriteRenderer* AddSprite(const std::string& name, Transform* parent, const Sprite& sprite, Vector2 at,
                          const char* layer, int order, float scale = 1) {
  auto* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition({at.x, at.y, 0});
  go->transform()->SetLocalScale({scale, scale, 1});
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = sprite;
  sr->sortingLayerName = layer;
  sr->sortingOrder = order;
  return sr;
}

// Shelf slots from the shelf's centre: four across, two rows.
constexpr float kSlotX[] = {-5.52f, -1.84f, 1.84f, 5.52f};
constexpr float kSlotY[] = {1.2f, -1.2f};
constexpr float kShelfY = 6.8f;
// The label plate on a closed drawer and the tray on an open one, from the drawer's centre.
constexpr Vector2 kLabelAt{0, 0.41f};
constexpr Vector2 kTrayAt{0, 0.18f};
// Loose pieces heaped on a topping's tray, popping after the tray itself.
constexpr Vector2 kHeapAt[] = {{-0.55f, 0.3f}, {0.5f, 0.12f}};
// A locked drawer's padlock (drawer_padlock.svg, in drawer_locked.svg's place) and the tag
// that pops up over its upper half when the padlock is tapped.
constexpr Vector2 kPadlockAt{0, -0.07f};
constexpr Vector2 kLockTagAt{0, 0.55f};

// The padlock, answering taps on a locked drawer's front (COLLIDER_SIZE) with a shake and a
// tag saying how the drawer is unlocked.
void BuildLock(Vorozedo::IngredientDrawer& drawer, Vector2 colliderSize) {
  auto* go = GameObject::Create("Lock", drawer.transform());
  auto* collider = go->AddComponent<BoxCollider2D>();
  collider->size = colliderSize;
  auto* lock = go->AddComponent<Vorozedo::IngredientDrawerLock>();
  lock->drawer = &drawer;
  lock->_collider = collider;
  lock->padlock =
      AddSprite("Padlock", go->transform(), Art("drawer_padlock"), kPadlockAt, kFurnitureLayer, 3)->transform();

  SpriteRenderer* tag = AddSprite("Lock tag", go->transform(), Art("drawer_lock_tag"), kLockTagAt, kFurnitureLayer, 4);
  auto* textObject = GameObject::Create("Lock tag text", tag->transform());
  auto* text = textObject->AddComponent<WorldText>();
  text->boxSize = {2.9f, 0.9f};
  text->block.style.size = 0.27f;
  text->block.style.color = Color::FromRGB(0x3B2418);
  text->sortingLayerName = kFurnitureLayer;
  text->sortingOrder = 5;
  scene_kit::Localize(textObject, "drawerLockedHint");
  tag->gameObject()->SetActive(false);
  lock->tag = tag->gameObject();
  drawer._lock = lock;
}

Vorozedo::IngredientDrawer* BuildDrawer(Transform* shelf, IngredientType type,
                                        const Vorozedo::IngredientVariables& data,
                                        const Vorozedo::IngredientDrawer::Settings& settings) {
  const int i = static_cast<int>(type);
  const std::string name = Lower(ingredients_data::IngredientName(type));

  auto* go = GameObject::Create("Drawer " + std::string(ingredients_data::IngredientName(type)), shelf);
  go->SetActive(false);
  go->transform()->SetLocalPosition({kSlotX[i % 4], kSlotY[i / 4], 0});
  auto* collider = go->AddComponent<BoxCollider2D>();
  collider->size = {3.4f, 2.2f};

  auto* drawer = go->AddComponent<Vorozedo::IngredientDrawer>();
  drawer->settings = settings;
  drawer->ingredient = type;
  drawer->_collider = collider;
  drawer->_lockedDrawerSprite = Art("drawer_locked");

  SpriteRenderer* closed = AddSprite("Closed", go->transform(), Art("drawer_closed"), {}, kFurnitureLayer, 1);
  drawer->_closedDrawer = closed;
  Sprite label = data.orderSprite;
  label.worldSize = {0.42f * label.PixelSize().x / label.PixelSize().y, 0.42f};
  drawer->_closedDrawerLabel = AddSprite("Label", closed->transform(), label, kLabelAt, kFurnitureLayer, 2);

  SpriteRenderer* open = AddSprite("Open", go->transform(), Art("drawer_open"), {}, kFurnitureLayer, 1);
  open->gameObject()->SetActive(false);
  drawer->_openDrawer = open;
  drawer->_ingredientsInDrawer.emplace_back(
      AddSprite("Tray", open->transform(), Art("tray_" + name), kTrayAt, kFurnitureLayer, 2));
  if (IsTopping(type))
    for (Vector2 at : kHeapAt)
      drawer->_ingredientsInDrawer.emplace_back(
          AddSprite("Heaped piece", open->transform(), data.sprite, at, kFurnitureLayer, 3, 0.5f));
  BuildLock(*drawer, collider->size);

  go->SetActive(true);
  return drawer;
}

// Patches in rings round the layer's centre, each a splat turned its own way.
void BuildPatches(Vorozedo::PizzaSpreadable& layer, int order) {
  auto* parent = GameObject::Create("Patches", layer.transform());
  layer.MasksParent = parent;
  const Vorozedo::PizzaSpreadable::Settings& values = layer.settings;
  Sprite splat = Art("spread_patch");
  splat.worldSize = {2 * values.patchRadius, 2 * values.patchRadius};
  int n = 0;
  for (const Vorozedo::PizzaSpreadable::PatchRing& ring : values.rings)
    for (int k = 0; k < ring.count; ++k, ++n) {
      const float angle = (ring.turn + 360.0f * static_cast<float>(k) / static_cast<float>(ring.count)) * kPi / 180;
      auto* go = GameObject::Create("Patch " + std::to_string(n), parent->transform());
      go->transform()->SetLocalPosition({ring.radius * std::cos(angle), ring.radius * std::sin(angle), 0});
      // The golden angle spreads the turns evenly without repeating a look next door.
      go->transform()->SetLocalEulerAngles({0, 0, std::fmod(137.5f * static_cast<float>(n), 360.0f)});
      auto* mask = go->AddComponent<SpriteMask>();
      mask->sprite = splat;
      mask->isCustomRangeActive = true;
      mask->backSortingLayerName = kPizzaLayer;
      mask->backSortingOrder = order - 1;
      mask->frontSortingLayerName = kPizzaLayer;
      mask->frontSortingOrder = order;
      layer._spriteMasks.emplace_back(mask);
    }
}

Vorozedo::PizzaSpreadable* BuildLayer(const char* name, Transform* parent, Vorozedo::Pizza& pizza,
                                      Vorozedo::IngredientInputController& controller, const std::string& art,
                                      const Vorozedo::PizzaSpreadable::Settings& settings, int order) {
  auto* go = GameObject::Create(name, parent);
  SpriteRenderer* picture = AddSprite("Picture", go->transform(), Art(art), {}, kPizzaLayer, order);
  picture->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  auto* collider = go->AddComponent<CircleCollider2D>();
  collider->radius = 2.75f;
  auto* layer = go->AddComponent<Vorozedo::PizzaSpreadable>();
  layer->settings = settings;
  layer->_pizza = &pizza;
  layer->_controller = &controller;
  layer->_spreadableSprites.emplace_back(picture);
  layer->_collider = collider;
  BuildPatches(*layer, order);
  return layer;
}

}  // namespace

void ConfigureIngredientManager(Vorozedo::IngredientManager& manager, const ingredients_data::IngredientsData& values) {
  manager.settings = values.manager;
  for (int i = 0; i < Vorozedo::IngredientManager::kIngredientCount; ++i) {
    const auto type = static_cast<IngredientType>(i);
    const std::string name = Lower(ingredients_data::IngredientName(type));
    Vorozedo::IngredientVariables& data = manager._ingredientData[static_cast<size_t>(i)];
    data.giftRewardSprite = Art("tray_" + name);
    if (IsTopping(type)) {
      data.sprite = Art("topping_" + name);
      data.orderSprite = data.sprite;
    } else {
      data.orderSprite = Art("order_" + name);
    }
  }
}

Vorozedo::IngredientShelf* BuildDrawerShelf(Transform* screen, Vorozedo::IngredientManager& manager,
                                            const ingredients_data::IngredientsData& values) {
  ConfigureIngredientManager(manager, values);
  SpriteRenderer* back = AddSprite("Drawer shelf", screen, Art("drawer_shelf"), {0, kShelfY}, kFurnitureLayer, 0);
  auto* shelf = back->gameObject()->AddComponent<Vorozedo::IngredientShelf>();
  for (int i = 0; i < Vorozedo::IngredientManager::kIngredientCount; ++i) {
    const auto type = static_cast<IngredientType>(i);
    shelf->ingredientDrawers[static_cast<size_t>(i)] =
        BuildDrawer(back->transform(), type, manager.GetIngredientData(type), values.drawers);
  }
  manager.ingredientShelf = shelf;
  return shelf;
}

Vorozedo::IngredientInputController* BuildToppingsController(Vorozedo::Pizza& pizza,
                                                             const ingredients_data::IngredientsData& values) {
  auto* go = GameObject::Create("Toppings", pizza.transform());
  go->SetActive(false);
  auto* surface = go->AddComponent<CircleCollider2D>();
  surface->radius = 2.6f;
  auto* controller = go->AddComponent<Vorozedo::IngredientInputController>();
  controller->settings = values.pieces;
  controller->pizza = &pizza;
  controller->_collider = surface;
  // Sauce and cheese lie under the pieces, whose order starts at the layer order.
  controller->SauceSpreadable =
      BuildLayer("Sauce", go->transform(), pizza, *controller, "sauce_layer", values.sauce, 2);
  controller->CheeseSpreadable =
      BuildLayer("Cheese", go->transform(), pizza, *controller, "cheese_layer", values.cheese, 4);
  controller->_ingredientsHolder = GameObject::Create("Pieces", go->transform())->transform();
  controller->_pieceTemplate = {"Piece", [](GameObject& piece) {
                                  auto* sr = piece.AddComponent<SpriteRenderer>();
                                  sr->sortingLayerName = kPizzaLayer;
                                }};
  go->SetActive(true);
  return controller;
}

}  // namespace ingredients_builder
