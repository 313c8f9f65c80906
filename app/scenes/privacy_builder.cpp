#include "app/scenes/privacy_builder.h"

#include "app/scenes/pop_up_kit.h"
#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"

using namespace engine;

namespace privacy_builder {

namespace {

constexpr Vector2 kPanelSize{900, 1060};  // popups/policy_panel.svg
constexpr float kCoverAlpha = 0.75f;

}  // namespace

PolicyPopup* BuildPrivacyNotice(Transform* canvas) {
  pop_up_kit::Frame f = pop_up_kit::NewFrame("Privacy", canvas, "policy_panel", kPanelSize);
  f.cover->color.a = kCoverAlpha;
  auto* popUp = f.root->gameObject()->AddComponent<PolicyPopup>();
  popUp->_backgroundCanvasGroup = f.root->gameObject()->AddComponent<CanvasGroup>();
  popUp->_panel = f.panel;

  pop_up_kit::Whiten(pop_up_kit::Caption("Privacy title", f.panel, "privacy", 60, 28, kPanelSize.x - 120, 150, 50));
  RectTransform* shield = pop_up_kit::InPanel("Privacy shield", f.panel, 370, 232, 160, 180);
  auto* picture = shield->gameObject()->AddComponent<Image>();
  picture->sprite = scene_kit::Art("popups/icon_policy");
  picture->raycastTarget = false;
  pop_up_kit::BodyText("Privacy text", f.panel, kPanelSize.x, "policyText", 440, 320, 40);
  Button* accept = pop_up_kit::PillButton("Privacy accept", f.panel, false, 210, 820, 480, "accept");
  accept->onClick.Subscribe(popUp, &PolicyPopup::HidePolicy);
  f.root->gameObject()->SetActive(true);
  return popUp;
}

}  // namespace privacy_builder
