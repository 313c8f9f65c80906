#include "app/scenes/rate_builder.h"

#include <string>

#include "app/scenes/pop_up_kit.h"
#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "shell/rate_nativo.h"

using namespace engine;

namespace rate_builder {

namespace {

constexpr Vector2 kPanelSize{900, 980};  // popups/rate_panel.svg

}  // namespace

PopUpRate* BuildRatePopUp(Transform* canvas) {
  pop_up_kit::Frame f = pop_up_kit::NewFrame("Rate", canvas, "rate_panel", kPanelSize);
  auto* popUp = f.root->gameObject()->AddComponent<PopUpRate>();
  popUp->_canvasGroup = f.group;
  popUp->_background = f.cover;
  popUp->_panel = f.panel;
  if (!RateNativo::Instance()) f.root->gameObject()->AddComponent<RateNativo>()->links = OutsideLinks::Load();

  pop_up_kit::Title(f.panel, kPanelSize.x, "rateTitle");
  pop_up_kit::CloseButton(f.panel, kPanelSize.x)->onClick.Subscribe(popUp, &PopUpRate::Back);
  for (int i = 0; i < 5; ++i) {
    // The stars rise in an arc to the middle one.
    RectTransform* star = pop_up_kit::InPanel("Rate star " + std::to_string(i + 1), f.panel,
                                              kPanelSize.x / 2 - 65 + (static_cast<float>(i) - 2) * 140,
                                              i % 4 == 0 ? 270 : (i == 2 ? 230 : 250), 130, 130);
    auto* picture = star->gameObject()->AddComponent<Image>();
    picture->sprite = scene_kit::Art("icon_star");
    picture->raycastTarget = false;
  }
  pop_up_kit::BodyText("Rate text", f.panel, kPanelSize.x, "rateText", 400, 160, 46);

  Button* rate = pop_up_kit::PillButton("Rate now", f.panel, false, 180, 585, 540, "rateNow");
  pop_up_kit::CountTaps(rate, "rate_now");
  rate->onClick.Subscribe(popUp, &PopUpRate::Rate);
  rate->onClick.Subscribe(popUp, &PopUpRate::Back);
  Button* never = pop_up_kit::PillButton("Rate never", f.panel, true, 60, 755, 380, "dontAsk");
  pop_up_kit::CountTaps(never, "rate_never");
  never->onClick.Subscribe(popUp, &PopUpRate::DontAskAgain);
  never->onClick.Subscribe(popUp, &PopUpRate::Back);
  Button* later = pop_up_kit::PillButton("Rate later", f.panel, false, kPanelSize.x - 60 - 380, 755, 380, "later");
  pop_up_kit::CountTaps(later, "rate_later");
  later->onClick.Subscribe(popUp, &PopUpRate::Back);
  f.root->gameObject()->SetActive(true);
  return popUp;
}

}  // namespace rate_builder
