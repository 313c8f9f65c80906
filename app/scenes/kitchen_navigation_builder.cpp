#include "app/scenes/kitchen_navigation_builder.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/box_button.h"
#include "game/core/clients_screen_trickery.h"
#include "game/core/dough_button.h"
#include "game/core/ingredient_button_hud.h"
#include "game/core/oven_button.h"
#include "game/core/screen_manager.h"
#include "shell/breath.h"

using namespace engine;

namespace kitchen_navigation {

namespace {

// The tabs' place on the 1080 × 1920 page, from its top: just above the counter and the table's
// front edge, clear of the customers' faces, the pizza, the oven's mouth and the trash can.
constexpr float kTabTop = 1180;
constexpr Vector2 kTabSize{240, 220};
// The tab's picture reaches this far past the screen edge, so that the overshoot of the
// slide-in never shows a gap between the tab and the edge.
constexpr float kBleed = 60;
constexpr float kFaceCentreY = 6;  // the face sits a little above the tab's middle
constexpr float kIconSize = 136;
constexpr float kArrowSize = 92;

RectTransform* Rect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pivot, Vector2 position,
                    Vector2 size) {
  auto* rt = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
  rt->SetAnchorMin(anchor);
  rt->SetAnchorMax(anchor);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

Image* Icon(const std::string& name, Transform* tab, const std::string& art, float centreX, float size) {
  RectTransform* rt = Rect(name, tab, {0, 0.5f}, {0.5f, 0.5f}, {centreX, kFaceCentreY}, {size, size});
  auto* image = rt->gameObject()->AddComponent<Image>();
  image->sprite = ("art/" + art + ".svg").c_str();
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

// A tab flush with the right edge (or the left when FROM_LEFT) that waits beyond it: the
// destination's icon beside an arrow pointing the way, the arrow breathing to draw the eye.
template <class T>
T* Tab(const std::string& name, Transform* page, bool fromLeft, const std::string& icon) {
  const float edge = fromLeft ? 0.0f : 1.0f;
  RectTransform* rect = Rect(name, page, {edge, 0.5f}, {edge, 1}, {0, Canvas::kReferenceResolution.y / 2 - kTabTop},
                             kTabSize);
  GameObject* go = rect->gameObject();
  go->SetActive(false);

  RectTransform* faceRect = Rect("Face", rect, {edge, 0.5f}, {edge, 0.5f}, {fromLeft ? -kBleed : kBleed, 0},
                                 {kTabSize.x + kBleed, kTabSize.y});
  auto* face = faceRect->gameObject()->AddComponent<Image>();
  face->sprite = fromLeft ? "art/button_tab_left.svg" : "art/button_tab_right.svg";
  face->raycastTarget = true;

  const float iconX = fromLeft ? 152.0f : 88.0f;
  const float arrowX = fromLeft ? 55.0f : 185.0f;
  Icon("Icon", rect, icon, iconX, kIconSize);
  Image* arrow = Icon("Arrow", rect, fromLeft ? "icon_arrow_left" : "icon_arrow_right", arrowX, kArrowSize);
  auto* breath = arrow->gameObject()->AddComponent<Breath>();
  breath->_speed = 5;
  breath->_amplitude = 0.06f;

  auto* button = go->AddComponent<Button>();
  button->targetGraphic = face;
  // Sliding in it is not pressable yet, but it must not look greyed out on the way.
  button->colors.disabled = button->colors.normal;
  auto* pop = go->AddComponent<T>();
  pop->_showFromLeft = fromLeft;
  go->SetActive(true);
  return pop;
}

}  // namespace

KitchenNavigation BuildKitchenNavigation(Vorozedo::ScreenManager* screens) {
  auto* canvas = GameObject::CreateWith<RectTransform>("Kitchen navigation")->AddComponent<Canvas>();
  Transform* page = canvas->transform();

  KitchenNavigation nav;
  nav.toDough = Tab<Vorozedo::DoughButton>("To table", page, false, "icon_dough");
  nav.toDough->_shownX = 0;
  nav.toDough->_hideX = kTabSize.x;
  nav.toOven = Tab<Vorozedo::OvenButton>("To ovens", page, false, "icon_oven");
  nav.toIngredients = Tab<Vorozedo::IngredientButtonHUD>("Back to table", page, true, "icon_dough");
  nav.toBox = Tab<Vorozedo::BoxButton>("To box", page, false, "icon_box");

  if (!screens) {
    Log::Error("Kitchen navigation: no kitchen screens to move; the buttons do nothing");
    return nav;
  }
  screens->SetNavigationButtons(nav.toDough, nav.toOven, nav.toIngredients, nav.toBox);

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

}  // namespace kitchen_navigation
