#include "app/scenes/game_hud_builder.h"

#include "app/scenes/scene_kit.h"
#include "app/scenes/trash_can_builder.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/core/dough_button.h"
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

// The one place that builds the dough button: a round button with the dough icon that slides
// in from the right edge of the screen.
Vorozedo::DoughButton* BuildDoughButton(Transform* page) {
  constexpr float kSlotWidth = 260, kSlotHeight = 240, kCentreY = 1180;
  auto* slot = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("Dough button", page)->transform());
  slot->gameObject()->SetActive(false);
  slot->SetAnchorMin({1, 0.5f});
  slot->SetAnchorMax({1, 0.5f});
  slot->SetPivot({1, 0.5f});
  slot->SetSizeDelta({kSlotWidth, kSlotHeight});
  slot->SetAnchoredPosition({0, Canvas::kReferenceResolution.y / 2 - kCentreY});

  Button* button = scene_kit::LabelledButton("Button", slot, "art/button_round.svg", 0, 0, 220, 220);
  auto* buttonRect = static_cast<RectTransform*>(button->transform());
  buttonRect->SetAnchorMin({0.5f, 0.5f});
  buttonRect->SetAnchorMax({0.5f, 0.5f});
  buttonRect->SetPivot({0.5f, 0.5f});
  buttonRect->SetAnchoredPosition({0, 0});
  Image* icon = scene_kit::Picture("Icon", button->transform(), "art/icon_dough.svg", 40, 0, 140, 140);
  auto* iconRect = icon->rectTransform();
  iconRect->SetAnchorMin({0, 1});
  iconRect->SetAnchorMax({0, 1});
  iconRect->SetAnchoredPosition({40, -34});

  auto* dough = slot->gameObject()->AddComponent<Vorozedo::DoughButton>();
  dough->_button = button;
  dough->_rect = slot;
  dough->_showFromLeft = false;
  dough->_shownX = 0;
  dough->_hideX = kSlotWidth;
  slot->gameObject()->SetActive(true);
  return dough;
}

}  // namespace

GameHud BuildGameHud() {
  auto* canvas = GameObject::CreateWith<RectTransform>("Kitchen HUD")->AddComponent<Canvas>();
  Transform* page = canvas->transform();
  GameHud hud;
  hud.moneyText = BuildMoneyCounter(page);
  hud.doughButton = BuildDoughButton(page);
  hud.trashCan = trash_can_builder::BuildTrashCan(page);
  return hud;
}

}  // namespace game_hud
