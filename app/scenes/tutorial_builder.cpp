#include "app/scenes/tutorial_builder.h"

#include <utility>

#include "app/scenes/scene_kit.h"
#include "engine/data/content.h"
#include "engine/ui/canvas.h"
#include "game/tutorial/hand_movements.h"
#include "game/tutorial/kitchen_help.h"
#include "game/tutorial/oven_fade.h"
#include "game/tutorial/tutorial_data.h"
#include "game/tutorial/tutorial_hand.h"
#include "game/tutorial/tutorial_manager.h"

using namespace engine;

namespace tutorial_builder {

namespace {

// The hand art is 160 x 200 px with its fingertip at (40, 12).
constexpr Vector2 kHandPx{160, 200}, kTipPx{40, 12};
// Drawn above everything of the kitchen and of every other canvas.
constexpr int kCanvasOrder = 1000;
// World sorting on the top layer: the veils, the hands they hold, the step-by-step hand.
constexpr int kVeilOrder = 90, kVeilHandOrder = 95, kHandOrder = 100;
// A veil's art is 400 px (4 units) across, drawn ten times larger so that it covers any screen.
constexpr float kVeilScale = 10;

std::array<Sprite, 2> HandSprites() {
  return {scene_kit::Art("tutorial/hand_open"), scene_kit::Art("tutorial/hand_press")};
}

// A veil over the kitchen with a window round one oven, holding a hand that pulls the pizza out.
Vorozedo::OvenFade* BuildVeil(const char* name, const std::string& art, Transform* parent) {
  auto* go = GameObject::Create(name, parent);
  auto* fade = go->AddComponent<Vorozedo::OvenFade>();
  SpriteRenderer* veil = scene_kit::WorldArt("Veil", go->transform(), art, {}, "Default", kVeilOrder);
  veil->transform()->SetLocalScale({kVeilScale, kVeilScale, 1});
  SpriteRenderer* hand =
      scene_kit::WorldArt("Pulling hand", go->transform(), "tutorial/hand_open", {}, "Default", kVeilHandOrder, kTipPx);
  auto* pull = hand->gameObject()->AddComponent<Vorozedo::RemoveFromOvenHandMovement>();
  pull->_rend = hand;
  pull->_A = scene_kit::Art("tutorial/hand_open");
  pull->_B = scene_kit::Art("tutorial/hand_press");
  fade->_parts = {veil, hand};
  fade->_hand = pull;
  return fade;
}

// The kitchen's help gestures: a hand for the dough, one for the toppings, one for the oven table.
void BuildKitchenHelp(Transform* parent) {
  auto* go = GameObject::Create("Kitchen help", parent);
  auto* help = go->AddComponent<Vorozedo::KitchenHelp>();
  const auto hand = [go](const char* name, Transform* under) {
    return scene_kit::WorldArt(name, under ? under : go->transform(), "tutorial/hand_open", {}, "Default", kHandOrder,
                               kTipPx)
        ->gameObject();
  };
  Transform* stretchAnchor = scene_kit::Marker("Stretch anchor", go->transform(), {});
  GameObject* stretch = hand("Stretching hand", stretchAnchor);
  // It starts on the loop's first corner, where its two strokes begin.
  auto* extend = stretch->AddComponent<Vorozedo::ExtendHandMovement>();
  stretch->transform()->SetLocalPosition({extend->_pos0, extend->_pos2, 0});
  help->_stretch = extend;
  help->_toppings = hand("Topping hand", nullptr)->AddComponent<Vorozedo::HandIngredientPizza>();
  help->_intoOven = hand("Into-oven hand", nullptr)->AddComponent<Vorozedo::SimpleSwipeHandMovement>();
}

// The interface hand that swipes the store's list on, hidden: anchored at the bottom middle of
// the canvas, it swipes from right to left over the lower cards.
GameObject* BuildStoreSwipe(Transform* canvas) {
  Image* image = scene_kit::Picture("Store swipe hand", canvas, "tutorial/hand_press", 0, 0, kHandPx.x, kHandPx.y);
  image->raycastTarget = false;
  RectTransform* rect = image->rectTransform();
  rect->SetAnchorMin({0.5f, 0});
  rect->SetAnchorMax({0.5f, 0});
  rect->SetPivot({kTipPx.x / kHandPx.x, 1 - kTipPx.y / kHandPx.y});
  GameObject* go = image->gameObject();
  go->SetActive(false);
  auto* swipe = go->AddComponent<Vorozedo::HandSwipe>();
  swipe->_rect = rect;
  std::swap(swipe->_pos0, swipe->_pos1);
  return go;
}

}  // namespace

Vorozedo::ObjectTemplate BuildTutorialManagerTemplate() {
  const Vorozedo::TutorialManager::Settings settings = tutorial_data::Read(Content::Path(tutorial_data::kFile));
  return {
      "Tutorial", [settings](GameObject& go) {
        go.SetActive(false);
        auto* manager = go.AddComponent<Vorozedo::TutorialManager>();
        manager->settings = settings;

        SpriteRenderer* sprite =
            scene_kit::WorldArt("World hand", go.transform(), "tutorial/hand_open", {}, "Default", kHandOrder, kTipPx);
        auto* world = sprite->gameObject()->AddComponent<Vorozedo::TutorialHand>();
        world->_renderer = sprite;
        world->_handSprites = HandSprites();
        manager->worldHand = world;
        manager->_stoneOvenFade = BuildVeil("Stone oven veil", "tutorial/oven_veil_stone", go.transform());
        manager->_electricOvenFade = BuildVeil("Electric oven veil", "tutorial/oven_veil_electric", go.transform());
        SpriteRenderer* money =
            scene_kit::WorldArt("Money hand", go.transform(), "tutorial/hand_open", {}, "Default", kHandOrder, kTipPx);
        money->gameObject()->AddComponent<Vorozedo::TapHandMovement>();
        manager->_moneyHand = money->gameObject();
        BuildKitchenHelp(go.transform());

        auto* canvas =
            GameObject::CreateWith<RectTransform>("Tutorial hand canvas", go.transform())->AddComponent<Canvas>();
        canvas->sortingOrder = kCanvasOrder;
        Image* image =
            scene_kit::Picture("Interface hand", canvas->transform(), "tutorial/hand_open", 0, 0, kHandPx.x, kHandPx.y);
        image->raycastTarget = false;
        RectTransform* rect = image->rectTransform();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({kTipPx.x / kHandPx.x, 1 - kTipPx.y / kHandPx.y});
        auto* ui = image->gameObject()->AddComponent<Vorozedo::TutorialHandUI>();
        ui->_renderer = image;
        ui->_handSprites = HandSprites();
        manager->uiHand = ui;
        manager->_storeSwipe = BuildStoreSwipe(canvas->transform());
        go.SetActive(true);
      }};
}

}  // namespace tutorial_builder
