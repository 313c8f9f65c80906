#include "app/scenes/shop_front_builder.h"

#include <string>

#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/shop_front/door_closing.h"
#include "game/shop_front/door_opening.h"

using namespace engine;

namespace shop_front_builder {

namespace {

constexpr int kFrontCanvasOrder = 100;  // above the kitchen's interface
constexpr Color kNight = Color::FromRGB(0x1A0F0A);

// An element of a parent that is not the page: X, Y from the parent's top-left in its own
// units, turned and scaled about PIVOT (0..1, y up).
RectTransform* Place(const std::string& name, Transform* parent, float x, float y, float w, float h,
                     Vector2 pivot = {0.5f, 0.5f}) {
  auto* rt = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
  rt->SetAnchorMin({0, 1});
  rt->SetAnchorMax({0, 1});
  rt->SetPivot(pivot);
  rt->SetSizeDelta({w, h});
  rt->SetAnchoredPosition({x + pivot.x * w, -(y + (1 - pivot.y) * h)});
  return rt;
}

Image* Art(RectTransform* rt, const std::string& art) {
  auto* image = rt->gameObject()->AddComponent<Image>();
  image->sprite = scene_kit::Art(art);
  image->raycastTarget = false;
  return image;
}

RichText* Words(RectTransform* rt, const std::string& text, float size, Color color) {
  auto* words = rt->gameObject()->AddComponent<RichText>();
  words->raycastTarget = false;
  words->block.text = text;
  words->block.style.size = size;
  words->block.style.color = color;
  return words;
}

}  // namespace

ShopFront BuildShopFront() {
  auto* canvas = GameObject::CreateWith<RectTransform>("Shop front")->AddComponent<Canvas>();
  canvas->sortingOrder = kFrontCanvasOrder;
  GameObject* root = canvas->gameObject();
  root->SetActive(false);
  Transform* page = canvas->transform();

  // The cover: keeps touches off the kitchen while the front is up, and fills the bands that
  // taller screens show above and below the facade.
  RectTransform* cover = scene_kit::FullScreen("Cover", page);
  auto* coverGroup = cover->gameObject()->AddComponent<CanvasGroup>();
  auto* backdrop = cover->gameObject()->AddComponent<Image>();
  backdrop->color = kNight;

  RectTransform* content = scene_kit::FullScreen("Front", page);
  auto* group = content->gameObject()->AddComponent<CanvasGroup>();
  group->alpha = 0;

  // Everything that zooms: the facade and all on it, scaled about the door's centre.
  RectTransform* zoom = scene_kit::Element("Door frame", content, 0, 0, 1080, 1920);
  const Vector2 doorCentre{540, 1400};
  zoom->SetPivot({doorCentre.x / 1080, 1 - doorCentre.y / 1920});
  zoom->SetAnchoredPosition({doorCentre.x, Canvas::kReferenceResolution.y / 2 - doorCentre.y});

  // Taller screens see more night sky above the facade and the street below it, drawn to
  // continue the facade's own edges.
  constexpr float kBand = 700;
  Art(Place("Sky above", zoom, 0, -kBand, 1080, kBand + 2), "front_sky");
  Art(Place("Street below", zoom, 0, 1918, 1080, kBand), "front_street");
  Art(Place("Facade", zoom, 0, 0, 1080, 1920), "front_facade");
  RichText* name = Words(Place("Shop name", zoom, 150, 615, 780, 100), "<b>FORNO</b>", 76, scene_kit::kCream);
  name->block.outlineWidth = 5;

  // The door's parts are measured in the frame's own pixels; the frame hangs at half size.
  RectTransform* doorArt = Place("Door art", zoom, 290, 900, 1000, 2000, {0, 1});
  doorArt->SetLocalScale({0.5f, 0.5f, 1});
  RectTransform* door = Place("Door", doorArt, 90, 59, 820, 1882, {0, 0.5f});
  Art(door, "front_door");
  // The sign hangs on the door's nail and travels with the leaf as it opens.
  RectTransform* signRect = Place("Sign", door, 0, 0, 420, 200, {0.5f, 1 - 12.0f / 200});
  signRect->SetAnchorMin({0.5f, 1 - 300.0f / 1882});
  signRect->SetAnchorMax({0.5f, 1 - 300.0f / 1882});
  signRect->SetAnchoredPosition({0, 0});
  Image* sign = Art(signRect, "front_sign_closed");
  RectTransform* signTextRect = Place("Sign text", signRect, 45, 83, 330, 90);
  RichText* signText = Words(signTextRect, "", 84, Color::white());
  signText->block.outlineWidth = 6;
  signText->block.minSize = 48;  // the longest translations shrink to fit the board
  Art(Place("Frame", doorArt, 0, 0, 1000, 2000), "front_door_frame");

  RectTransform* calendar = Place("Calendar", zoom, 50, 1010, 260, 280);
  Art(calendar, "front_calendar");
  RichText* dayText = Words(Place("Day", calendar, 40, 120, 180, 120), "1", 96, scene_kit::kInk);

  RectTransform* bgRect = scene_kit::FullScreen("Dark", content);
  auto* bg = bgRect->gameObject()->AddComponent<Image>();
  bg->raycastTarget = false;
  bg->color = Color{kNight.r, kNight.g, kNight.b, 0.65f};

  Image* light = scene_kit::Picture("Light", content, "front_light", 0, 0, 1080, 1920);

  const Vorozedo::FrontParts parts{zoom, door, light, bg, calendar, dayText, sign, signText};
  // Both tell the sign what it reads when they wake; the opening wakes last, since the day
  // starts with the door closed.
  auto* closing = root->AddComponent<Vorozedo::DoorClosing>();
  closing->parts = parts;
  closing->_front = content->gameObject();
  closing->_cartelCerrado = scene_kit::Art("front_sign_closed");

  auto* opening = root->AddComponent<Vorozedo::DoorOpening>();
  opening->parts = parts;
  opening->_cartelAbierto = scene_kit::Art("front_sign_open");
  opening->_group = group;
  opening->_canvasGroup = coverGroup;

  root->SetActive(true);
  return {opening, closing};
}

}  // namespace shop_front_builder
