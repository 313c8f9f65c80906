#include "app/scenes/cross_promo_button_builder.h"

#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

using namespace engine;

namespace cross_promo_button_builder {

namespace {

constexpr float kPictureShare = 0.62f;  // of the face the promoted app's picture covers

// The face with its Button, still inactive so the component comes in before it wakes, and the
// picture on it.
Button* MakeFace(Transform* page, const Look& look, const char* name, Image*& picture) {
  Button* button = scene_kit::LabelledButton(name, page, "button_round", look.x, look.y, look.size, look.size);
  button->gameObject()->SetActive(false);
  const float inner = look.size * kPictureShare;
  picture = scene_kit::Picture(std::string(name) + " picture", button->transform(), "logo_emblem", 0, 0, inner, inner);
  picture->preserveAspect = true;
  auto* rt = static_cast<RectTransform*>(picture->transform());
  rt->SetAnchorMin({0.5f, 0.5f});
  rt->SetAnchorMax({0.5f, 0.5f});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetAnchoredPosition({0, 0});
  return button;
}

}  // namespace

RemoteButton* BuildRemoteButton(Transform* page, const Look& look) {
  Image* picture = nullptr;
  Button* button = MakeFace(page, look, "Cross promotion", picture);
  auto* remote = button->gameObject()->AddComponent<RemoteButton>();
  remote->img = picture;
  button->onClick.Subscribe(remote, &RemoteButton::OpenRemoteConfig);
  button->gameObject()->SetActive(true);
  return remote;
}

Ctrl_BotonAnuncioRemote* BuildWeightedButton(Transform* page, const Look& look) {
  Image* picture = nullptr;
  Button* button = MakeFace(page, look, "Promoted app", picture);
  auto* weighted = button->gameObject()->AddComponent<Ctrl_BotonAnuncioRemote>();
  weighted->button = button;
  weighted->imgJuego = picture;
  button->gameObject()->SetActive(true);
  return weighted;
}

}  // namespace cross_promo_button_builder
