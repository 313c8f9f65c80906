#include "app/scenes/pop_button_builder.h"

#include "app/scenes/scene_kit.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace pop_button_builder {

namespace {

constexpr float kFace = 220;   // button_round's size
constexpr float kMargin = 28;  // between the screen edge and the face
constexpr float kIcon = 132;
constexpr float kIconRise = 6;  // the icon sits on the face, a little above the rim's centre

RectTransform* RectOf(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

}  // namespace

GameObject* MakeObject(Transform* canvas, const Look& look) {
  // The slot reaches the screen edge, so hiding it by its own width takes the face off screen.
  GameObject* go = GameObject::CreateWith<RectTransform>(look.name, canvas);
  go->SetActive(false);
  const float edge = look.fromLeft ? 0.0f : 1.0f;
  RectTransform* slot = RectOf(go);
  slot->SetAnchorMin({edge, 0.5f});
  slot->SetAnchorMax({edge, 0.5f});
  slot->SetPivot({edge, 0.5f});
  slot->SetSizeDelta({kFace + kMargin, kFace});
  slot->SetAnchoredPosition({0, Canvas::kReferenceResolution.y / 2 - look.y});

  GameObject* faceObject = GameObject::CreateWith<RectTransform>(look.name + " face", slot);
  RectTransform* face = RectOf(faceObject);
  face->SetAnchorMin({edge, 0.5f});
  face->SetAnchorMax({edge, 0.5f});
  face->SetPivot({edge, 0.5f});
  face->SetSizeDelta({kFace, kFace});
  face->SetAnchoredPosition({look.fromLeft ? kMargin : -kMargin, 0});
  auto* faceImage = faceObject->AddComponent<Image>();
  faceImage->sprite = scene_kit::Art("button_round");

  GameObject* iconObject = GameObject::CreateWith<RectTransform>(look.name + " icon", face);
  RectOf(iconObject)->SetSizeDelta({kIcon, kIcon});
  RectOf(iconObject)->SetAnchoredPosition({0, kIconRise});
  auto* icon = iconObject->AddComponent<Image>();
  icon->sprite = look.icon;
  icon->raycastTarget = false;

  go->AddComponent<Button>()->targetGraphic = faceImage;
  return go;
}

}  // namespace pop_button_builder
