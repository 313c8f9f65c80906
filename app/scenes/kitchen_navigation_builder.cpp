#include "app/scenes/kitchen_navigation_builder.h"

#include <algorithm>
#include <string>

#include "app/scenes/scene_kit.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/hud/box_button.h"
#include "game/hud/dough_button.h"
#include "game/hud/ingredient_button_hud.h"
#include "game/hud/oven_button.h"
#include "game/kitchen/clients_screen_trickery.h"
#include "game/kitchen/screen_manager.h"
#include "shell/breath.h"

using namespace engine;

namespace kitchen_navigation_builder {

namespace {

// The buttons' place on the 1080 × 1920 page: beside the screen edge, over the dough button's
// place (centre 1180), clear of the pizza on the table and of the oven's dome.
constexpr float kCentreY = 940;
// The same, above the page's middle.
constexpr float kRowUp = Canvas::kReferenceResolution.y / 2 - kCentreY;
// Page units per world unit: one kitchen screen spans the page's width, its middle the view's.
constexpr float kPagePerWorld = Canvas::kReferenceResolution.x / Vorozedo::ScreenManager::SCREEN_PIVOT_DIST_X;
// The box tab's gap over a stack of ovens that reaches the row.
constexpr float kOverOvens = 24;
// The slot that slides; the round button sits in its middle, a little off the edge.
constexpr Vector2 kSlotSize{260, 240};
constexpr float kButtonSize = 220;
constexpr float kIconSize = 140;
// The icon's middle on the round face, from the button's top-left corner.
constexpr Vector2 kFaceCentre{110, 104};
constexpr float kArrowSize = 92;

RectTransform* Rect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                    Vector2 pivot = {0.5f, 0.5f}) {
  auto* rt = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
  rt->SetAnchorMin(anchor);
  rt->SetAnchorMax(anchor);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

Image* Picture(const std::string& name, Transform* parent, const std::string& art, Vector2 centreFromTopLeft,
               float size) {
  RectTransform* rt = Rect(name, parent, {0, 1}, {centreFromTopLeft.x, -centreFromTopLeft.y}, {size, size});
  auto* image = rt->gameObject()->AddComponent<Image>();
  image->sprite = scene_kit::Art(art);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

// A round button waiting beyond the right edge (or the left when FROM_LEFT) with the icon of
// the screen it leads to, and a breathing arrow on its lower outer side pointing the way; its
// centre stands UP above the page's middle.
template <class T>
T* NavButton(const std::string& name, Transform* page, bool fromLeft, const std::string& icon, float up = kRowUp) {
  const float edge = fromLeft ? 0.0f : 1.0f;
  RectTransform* slot = Rect(name, page, {edge, 0.5f}, {0, up}, kSlotSize, {edge, 0.5f});
  GameObject* go = slot->gameObject();
  go->SetActive(false);

  RectTransform* face = Rect("Button", slot, {0.5f, 0.5f}, {0, 0}, {kButtonSize, kButtonSize});
  auto* image = face->gameObject()->AddComponent<Image>();
  image->sprite = scene_kit::Art("button_round");
  image->raycastTarget = true;
  auto* button = face->gameObject()->AddComponent<Button>();
  // Sliding in it is not pressable yet, but it must not look greyed out on the way.
  button->colors.disabled = button->colors.normal;

  Picture("Icon", face, icon, kFaceCentre, kIconSize);
  const Vector2 arrowAt{fromLeft ? 34.0f : kButtonSize - 34.0f, kButtonSize - 30.0f};
  Image* arrow = Picture("Arrow", face, fromLeft ? "icon_arrow_left" : "icon_arrow_right", arrowAt, kArrowSize);
  auto* breath = arrow->gameObject()->AddComponent<Breath>();
  breath->_speed = 5;
  breath->_amplitude = 0.07f;

  auto* pop = go->AddComponent<T>();
  pop->_button = button;
  pop->_rect = slot;
  pop->_showFromLeft = fromLeft;
  go->SetActive(true);
  return pop;
}

}  // namespace

KitchenNavigation BuildKitchenNavigation(Vorozedo::ScreenManager* screens, float ovensTop) {
  auto* canvas = GameObject::CreateWith<RectTransform>("Kitchen navigation")->AddComponent<Canvas>();
  Transform* page = canvas->transform();

  KitchenNavigation nav;
  nav.toDough = NavButton<Vorozedo::DoughButton>("To table", page, false, "icon_dough");
  nav.toOven = NavButton<Vorozedo::OvenButton>("To ovens", page, false, "icon_oven");
  nav.toIngredients = NavButton<Vorozedo::IngredientButtonHUD>("Back to table", page, true, "icon_dough");
  const float overOvens = ovensTop * kPagePerWorld + kButtonSize / 2 + kOverOvens;
  nav.toBox = NavButton<Vorozedo::BoxButton>("To box", page, false, "icon_box", std::max(kRowUp, overOvens));

  if (!screens) {
    Log::Error("Kitchen navigation: no kitchen screens to move; the buttons do nothing");
    return nav;
  }
  screens->toDoughButton = nav.toDough;
  screens->toOvenButton = nav.toOven;
  screens->toIngredientsButton = nav.toIngredients;
  screens->toBoxButton = nav.toBox;

  if (GameObject* delivery = Engine::Get().Find("Delivery screen")) {
    auto* trickery = delivery->AddComponent<Vorozedo::ClientsScreenTrickery>();
    trickery->_defaultX = delivery->transform()->localPosition().x;
    trickery->_trickeryX = 3 * Vorozedo::ScreenManager::SCREEN_PIVOT_DIST_X;
    screens->_clientsScreenTrickery = trickery;
  } else {
    Log::Error("Kitchen navigation: no \"Delivery screen\" in the scene; the move on from the ovens shows no counter");
  }
  return nav;
}

}  // namespace kitchen_navigation_builder
