#include "app/scenes/trash_can_builder.h"

#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "game/pizza/trash_can.h"

using namespace engine;

namespace trash_can_builder {

namespace {

// Page pixels: the can drawn at 0.6 of its 300 x 360 art, the lid on its top, at the bottom
// middle of the page and kept to the screen's lower edge — below the pizza on the table,
// below the oven's mouth and bellows, and clear of the cook on every screen.
constexpr float kScale = 0.6f, kX = (1080 - 300 * kScale) / 2, kY = 1920 - 20 - 360 * kScale;
// The lid's hinge in its own art (300 x 120): left end of its rim.
constexpr Vector2 kHinge{10, 100};

}  // namespace

Vorozedo::TrashCan* BuildTrashCan(Transform* page) {
  GameObject* go = scene_kit::FullScreen("Trash can", page)->gameObject();
  go->SetActive(false);
  Button* can = scene_kit::LabelledButton("Can", go->transform(), "trash_can", kX, kY, 300 * kScale, 360 * kScale);
  scene_kit::PinTo(can->GetComponent<Image>()->rectTransform(), scene_kit::Edge::Bottom);
  // The lid's hinge line lies on the can's, 100 px down both pictures.
  Image* lid = scene_kit::Picture("Lid", go->transform(), "trash_can_lid", kX, kY, 300 * kScale, 120 * kScale);
  RectTransform* lidRect = lid->rectTransform();
  const Vector2 size{300 * kScale, 120 * kScale};
  const Vector2 hinge = kHinge * kScale;
  lidRect->SetPivot({hinge.x / size.x, 1 - hinge.y / size.y});
  lidRect->SetAnchoredPosition(lidRect->anchoredPosition() + Vector2{hinge.x, -hinge.y});
  scene_kit::PinTo(lidRect, scene_kit::Edge::Bottom);

  auto* trash = go->AddComponent<Vorozedo::TrashCan>();
  trash->_button = can;
  trash->_image = can->GetComponent<Image>();
  trash->_group = go->AddComponent<CanvasGroup>();
  trash->_lid = lidRect;
  go->SetActive(true);
  return trash;
}

}  // namespace trash_can_builder
