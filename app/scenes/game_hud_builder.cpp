#include "app/scenes/game_hud_builder.h"

#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/pizza/trash_can.h"
#include "shell/text_shake_tween.h"

using namespace engine;

namespace game_hud {

namespace {

// The counter at the top left: a coin and the amount, punched when it changes.
TextShakeTween* BuildMoneyCounter(Transform* page) {
  Image* frame = scene_kit::Picture("Money counter", page, "art/money_counter.svg", 30, 40, 460, 140);
  frame->gameObject()->SetActive(false);
  auto* rect = frame->rectTransform();
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition(rect->anchoredPosition() + Vector2{230, -70});
  RichText* amount = scene_kit::Text("Amount", frame->transform(), "0.00", 150, 0, 280, 140, 64);
  // The amount's box is measured inside the counter's own 460 x 140 rect.
  auto* amountRect = static_cast<RectTransform*>(amount->transform());
  amountRect->SetAnchorMin({0, 0.5f});
  amountRect->SetAnchorMax({0, 0.5f});
  amountRect->SetAnchoredPosition({150, 70});
  amount->block.style.color = scene_kit::kCream;
  amount->block.outlineWidth = 4;
  amount->block.vertical = VerticalAlign::Middle;
  auto* shaking = frame->gameObject()->AddComponent<TextShakeTween>();
  shaking->_shakeParent = frame->transform();
  shaking->_text = amount;
  frame->gameObject()->SetActive(true);
  return shaking;
}

Vorozedo::TrashCan* BuildTrashCan(Transform* page) {
  GameObject* go = scene_kit::FullScreen("Trash can", page)->gameObject();
  go->SetActive(false);
  Button* can = scene_kit::LabelledButton("Can", go->transform(), "art/trash_can.svg", 800, 1520, 240, 288);
  // The lid's hinge line lies on the can's, 100 px down both pictures.
  scene_kit::Picture("Lid", go->transform(), "art/trash_can_lid.svg", 800, 1520, 240, 96);
  auto* trash = go->AddComponent<Vorozedo::TrashCan>();
  trash->_button = can;
  trash->_image = can->GetComponent<Image>();
  trash->_group = go->AddComponent<CanvasGroup>();
  go->SetActive(true);
  return trash;
}

}  // namespace

GameHud BuildGameHud() {
  auto* canvas = GameObject::CreateWith<RectTransform>("Kitchen HUD")->AddComponent<Canvas>();
  Transform* page = canvas->transform();
  GameHud hud;
  hud.moneyText = BuildMoneyCounter(page);
  hud.trashCan = BuildTrashCan(page);
  return hud;
}

}  // namespace game_hud
