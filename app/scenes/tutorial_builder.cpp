#include "app/scenes/tutorial_builder.h"

#include "app/scenes/scene_kit.h"
#include "engine/data/content.h"
#include "engine/ui/canvas.h"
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

std::array<Sprite, 2> HandSprites() {
  return {scene_kit::Art("tutorial/hand_open"), scene_kit::Art("tutorial/hand_press")};
}

}  // namespace

Vorozedo::ObjectTemplate BuildTutorialManagerTemplate() {
  const Vorozedo::TutorialManager::Settings settings = tutorial_data::Read(Content::Path(tutorial_data::kFile));
  return {"Tutorial", [settings](GameObject& go) {
            go.SetActive(false);
            auto* manager = go.AddComponent<Vorozedo::TutorialManager>();
            manager->settings = settings;

            SpriteRenderer* sprite =
                scene_kit::WorldArt("World hand", go.transform(), "tutorial/hand_open", {}, "Default", 100, kTipPx);
            auto* world = sprite->gameObject()->AddComponent<Vorozedo::TutorialHand>();
            world->_renderer = sprite;
            world->_handSprites = HandSprites();
            manager->worldHand = world;

            auto* canvas =
                GameObject::CreateWith<RectTransform>("Tutorial hand canvas", go.transform())->AddComponent<Canvas>();
            canvas->sortingOrder = kCanvasOrder;
            Image* image = scene_kit::Picture("Interface hand", canvas->transform(), "tutorial/hand_open", 0, 0,
                                              kHandPx.x, kHandPx.y);
            image->raycastTarget = false;
            RectTransform* rect = image->rectTransform();
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({0, 0});
            rect->SetPivot({kTipPx.x / kHandPx.x, 1 - kTipPx.y / kHandPx.y});
            auto* ui = image->gameObject()->AddComponent<Vorozedo::TutorialHandUI>();
            ui->_renderer = image;
            ui->_handSprites = HandSprites();
            manager->uiHand = ui;
            go.SetActive(true);
          }};
}

}  // namespace tutorial_builder
