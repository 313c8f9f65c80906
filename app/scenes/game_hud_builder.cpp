#include "app/scenes/game_hud_builder.h"

#include "app/scenes/order_builder.h"
#include "app/scenes/scene_kit.h"
#include "app/scenes/trash_can_builder.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "shell/text_shake_tween.h"

using namespace engine;

namespace game_hud_builder {

namespace {

// The counter at the top left, kept to the top edge: a coin and the amount, punched when it changes.
TextShakeTween* BuildMoneyCounter(Transform* page) {
  Image* frame = scene_kit::Picture("Money counter", page, "money_counter", 30, 24, 460, 140);
  frame->gameObject()->SetActive(false);
  auto* rect = frame->rectTransform();
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition(rect->anchoredPosition() + Vector2{230, -70});
  scene_kit::PinTo(rect, scene_kit::Edge::Top);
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

}  // namespace

GameHud BuildGameHud() {
  auto* canvas = GameObject::CreateWith<RectTransform>("Kitchen HUD")->AddComponent<Canvas>();
  Transform* page = canvas->transform();
  GameHud hud;
  // Under the counter: the paper slides out from behind it.
  hud.orderManager = order_builder::BuildOrders(page);
  hud.moneyText = BuildMoneyCounter(page);
  hud.trashCan = trash_can_builder::BuildTrashCan(page);
  return hud;
}

}  // namespace game_hud_builder
