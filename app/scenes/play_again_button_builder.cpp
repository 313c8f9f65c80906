#include "app/scenes/play_again_button_builder.h"

#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "shell/set_text.h"

using namespace engine;
using Vorozedo::PlayAgainButton;

namespace play_again_button_builder {

PlayAgainButton* BuildPlayAgainButton(Transform* canvas, Vorozedo::FrontFade* frontFade) {
  Button* button = scene_kit::LabelledButton("Play again button", canvas, "button_pill", 280, 1590, 520, 180);
  GameObject* go = button->gameObject();
  go->SetActive(false);
  // It pops from its centre.
  auto* rect = static_cast<RectTransform*>(go->transform());
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition(rect->anchoredPosition() + Vector2{260, -90});

  Image* icon = scene_kit::Picture("Play icon", rect, "icon_play", 0, 0, 112, 112);
  icon->rectTransform()->SetPivot({0, 0.5f});
  icon->rectTransform()->SetAnchoredPosition({44, 6});
  RichText* label = scene_kit::Label(rect, "", 62);
  label->rectTransform()->SetSizeDelta({-150, -8});
  label->rectTransform()->SetAnchoredPosition({60, 4});
  label->block.style.bold = true;
  label->gameObject()->AddComponent<Texts::SetText>()->textCode = "nextDay";

  auto* again = go->AddComponent<PlayAgainButton>();
  again->_button = button;
  again->_frontFade = frontFade;
  button->onClick.Subscribe(again, &PlayAgainButton::ResetScene);
  rect->SetLocalScale({0, 0, 1});
  return again;
}

}  // namespace play_again_button_builder
