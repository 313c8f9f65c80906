#include "app/scenes/dough_builder.h"

#include <string>

#include "app/scenes/cutting_builder.h"
#include "app/scenes/ingredients_builder.h"
#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/pizza/dough_arrow_ribbon.h"
#include "game/pizza/dough_input_controller.h"
#include "game/pizza/dough_poke_feedback.h"
#include "game/pizza/dough_start_target.h"
#include "game/pizza/ingredient_input_controller.h"
#include "game/pizza/pizza.h"

using namespace engine;
using Vorozedo::DoughMovementData;
using Vorozedo::DoughMovements;

namespace dough_builder {

namespace {

constexpr const char* kLayer = "Pizza";
// Canvas units per world unit: both the canvas and the camera's view are one screen wide.
constexpr float kCanvasPerWorld = 1080.0f / 15.0f;

using scene_kit::Art;

SpriteRenderer* Layer(const std::string& name, Transform* parent, const std::string& art, int order, float alpha = 1) {
  auto* go = GameObject::Create(name, parent);
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = Art(art);
  sr->sortingLayerName = kLayer;
  sr->sortingOrder = order;
  sr->color.a = alpha;
  return sr;
}

// A burst emitter that stays where it threw its particles.
ParticleSystem* Burst(const std::string& name, Transform* parent, const std::string& art, int order) {
  auto* go = GameObject::Create(name, parent);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->sprite = Art(art);
  ps->sortingLayerName = kLayer;
  ps->sortingOrder = order;
  ps->playOnAwake = false;
  ps->emission.enabled = false;
  ps->simulationSpace = SimulationSpace::World;
  ps->SetMaxParticles(80);
  return ps;
}

void Hearts(ParticleSystem* ps) {
  ps->startLifetime = {0.7f, 1.1f};
  ps->startSpeed = {2.5f, 4.5f};
  ps->startSize = {0.35f, 0.6f};
  ps->startRotation = {-20, 20};
  ps->gravity = {0, -3};
  ps->shape.angle = 90;
  ps->shape.spread = 110;
  ps->shape.radius = 1.5f;
  ps->sizeOverLifetime = Keyframes<float>{{0, 0.4f}, {0.2f, 1.1f}, {1, 0.8f}};
  ps->colorOverLifetime = Keyframes<Color>{{0, Color::white()}, {0.7f, Color::white()}, {1, Color{1, 1, 1, 0}}};
}

void Flour(ParticleSystem* ps) {
  ps->startLifetime = {0.35f, 0.6f};
  ps->startSpeed = {0.8f, 2.2f};
  ps->startSize = {0.4f, 0.75f};
  ps->startRotation = {0, 360};
  ps->rotationSpeed = {-90, 90};
  ps->shape.spread = 360;
  ps->shape.radius = 0.2f;
  ps->sizeOverLifetime = Keyframes<float>{{0, 0.6f}, {1, 1.4f}};
  ps->colorOverLifetime = Keyframes<Color>{{0, Color{1, 1, 1, 0.9f}}, {1, Color{1, 1, 1, 0}}};
}

DoughMovementData::Arrow ArrowOf(DoughMovements m, const std::string& art) {
  DoughMovementData::Arrow a;
  a.sprite = Art(art);
  switch (m) {
    case DoughMovements::up:
      a.fillMethod = FillMethod::Vertical;
      a.fillOrigin = FillOrigin::Bottom;
      break;
    case DoughMovements::down:
      a.fillMethod = FillMethod::Vertical;
      a.fillOrigin = FillOrigin::Top;
      break;
    case DoughMovements::left:
      a.fillMethod = FillMethod::Horizontal;
      a.fillOrigin = FillOrigin::Right;
      break;
    case DoughMovements::right:
      a.fillMethod = FillMethod::Horizontal;
      a.fillOrigin = FillOrigin::Left;
      break;
    case DoughMovements::cwCircle:
    case DoughMovements::ccwCircle:
      a.fillMethod = FillMethod::Radial360;
      a.fillOrigin = FillOrigin::Top;
      a.fillClockwise = m == DoughMovements::cwCircle;
      break;
    case DoughMovements::Count: break;
  }
  return a;
}

void Movements(Vorozedo::DoughInputController& c, const dough_data::Dough& d) {
  for (int i = 0; i < Vorozedo::DoughInputController::kMovementCount; ++i) {
    const auto m = static_cast<DoughMovements>(i);
    DoughMovementData& data = c._movements[static_cast<size_t>(i)];
    data.arrow = ArrowOf(m, d.arrows[static_cast<size_t>(i)]);
    switch (m) {
      case DoughMovements::up: data.initDirection = {0, 1}; break;
      case DoughMovements::down: data.initDirection = {0, -1}; break;
      case DoughMovements::left: data.initDirection = {-1, 0}; break;
      case DoughMovements::right: data.initDirection = {1, 0}; break;
      case DoughMovements::cwCircle: data.initDirection = {1, 0}; break;
      case DoughMovements::ccwCircle: data.initDirection = {-1, 0}; break;
      case DoughMovements::Count: break;
    }
  }
}

// An interface element centred on its parent's point AT.
RectTransform* Element(const std::string& name, Transform* parent, Vector2 at, Vector2 size) {
  auto* rt = GameObject::CreateWith<RectTransform>(name, parent)->transform();
  auto* r = static_cast<RectTransform*>(rt);
  r->SetAnchoredPosition(at);
  r->SetSizeDelta(size);
  return r;
}

Image* ArrowImage(const std::string& name, Transform* parent) {
  auto* image = GameObject::CreateWith<RectTransform>(name, parent)->AddComponent<Image>();
  image->raycastTarget = false;
  image->preserveAspect = true;
  return image;
}

// The ribbon on a canvas of its own, its arc centred on the dough at world height DOUGH_Y.
Vorozedo::DoughArrowRibbon* Ribbon(Transform* parent, float doughY,
                                   const Vorozedo::DoughArrowRibbon::Settings& settings, CanvasGroup*& group) {
  auto* canvasObject = GameObject::CreateWith<RectTransform>("Arrows", parent);
  canvasObject->AddComponent<Canvas>()->sortingOrder = -5;
  group = canvasObject->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  group->interactable = false;
  auto* ribbon = canvasObject->AddComponent<Vorozedo::DoughArrowRibbon>();
  ribbon->settings = settings;
  const Vorozedo::DoughArrowRibbon::Settings& r = ribbon->settings;

  RectTransform* pivot = Element("Pivot", canvasObject->transform(), {0, doughY * kCanvasPerWorld}, {0, 0});
  ribbon->pivot = pivot;
  // Before-previous and previous to the left, the current on top, the next to the right.
  const float angles[] = {2, 1, 0, -1};
  const float sizes[] = {r.sideSize * 0.8f, r.sideSize, r.currentSize, r.sideSize};
  const char* names[] = {"Before previous", "Previous", "Current", "Next"};
  for (int i = 0; i < Vorozedo::DoughArrowRibbon::kSlotCount; ++i) {
    const float a = (90 + angles[i] * r.angleBetweenArrows) * kDeg2Rad;
    RectTransform* anchor = Element(std::string(names[i]) + " anchor", pivot,
                                    Vector2{std::cos(a), std::sin(a)} * r.radius, {sizes[i], sizes[i]});
    Image* arrow = ArrowImage(std::string(names[i]) + " arrow", anchor);
    arrow->rectTransform()->SetSizeDelta({sizes[i], sizes[i]});
    Image* fill = ArrowImage("Fill", arrow->transform());
    fill->rectTransform()->SetAnchorMin({0, 0});
    fill->rectTransform()->SetAnchorMax({1, 1});
    fill->rectTransform()->SetSizeDelta({0, 0});
    arrow->gameObject()->SetActive(false);
    ribbon->slots[static_cast<size_t>(i)] = {anchor, arrow, fill};
  }
  return ribbon;
}

void BuildDoughStation(GameObject& pizzaObject, Vorozedo::Pizza& pizza, const pizza_data::PizzaData& p,
                       const dough_data::Dough& d) {
  auto* station = GameObject::Create("Dough station", pizzaObject.transform());
  station->SetActive(false);
  auto* controller = station->AddComponent<Vorozedo::DoughInputController>();
  controller->settings = d.input;
  controller->pizza = &pizza;
  pizza.doughInputController = controller;
  auto* collider = station->AddComponent<CircleCollider2D>();
  collider->radius = controller->settings.touchRadius;
  controller->doughCollider = collider;

  Movements(*controller, d);
  for (const std::string& picture : p.pictures) controller->spriteFases.push_back(Art(picture));

  controller->arcSprite = Layer("Guide ring", station->transform(), "dough_guide_ring", -2, 0);

  Transform* spritePivot = GameObject::Create("Sprite pivot", station->transform())->transform();
  Transform* scalePivot = GameObject::Create("Scale pivot", spritePivot)->transform();
  controller->spritePivot = spritePivot;
  controller->scalePivot = scalePivot;
  controller->_sprite1 = Layer("Dough", scalePivot, p.pictures.empty() ? "dough_ball" : p.pictures.front(), 0);
  controller->_sprite2 = Layer("Dough next", scalePivot, "dough_ball", 1);

  Transform* waypoints = GameObject::Create("Stroke waypoints", station->transform())->transform();
  const std::vector<float>& along = controller->settings.strokeWaypoints;
  for (size_t i = 0; i < along.size(); ++i) {
    auto* point = GameObject::Create("Waypoint " + std::to_string(i + 1), waypoints);
    point->transform()->SetLocalPosition({along[i], 0, 0});
    controller->_linearMovementWaypoints.push_back(point->transform());
  }

  // Over the dough and under the flour: where the current move starts.
  auto* target = GameObject::Create("Start target", station->transform())->AddComponent<Vorozedo::DoughStartTarget>();
  target->settings = d.startTarget;
  target->area = Layer("Start area", target->transform(), "dough_start_area", 3);
  target->dot = Layer("Start dot", target->transform(), "dough_start_dot", 4);
  target->gameObject()->SetActive(false);
  controller->startTarget = target;

  auto* feedback = station->AddComponent<Vorozedo::DoughPokeFeedback>();
  ParticleSystem* flour = Burst("Flour", station->transform(), "flour_puff", 6);
  Flour(flour);
  feedback->particles = flour;
  feedback->target = spritePivot;
  controller->pokeFeedback = feedback;

  CanvasGroup* group = nullptr;
  controller->ribbon = Ribbon(station->transform(), pizza.settings.startPosition, d.ribbon, group);
  controller->arrowsGroup = group;
}

}  // namespace

Vorozedo::ObjectTemplate BuildDoughTemplate(ingredients_data::IngredientsData toppings, pizza_data::PizzaData pizzaData,
                                            dough_data::Dough dough) {
  return {"Pizza", [t = std::move(toppings), p = std::move(pizzaData), d = std::move(dough)](GameObject& go) {
            auto* pizza = go.AddComponent<Vorozedo::Pizza>();
            pizza->settings = p.pizza;
            for (const std::string& picture : p.pictures) pizza->_doughSprites.push_back(Art(picture));
            pizza->_doughSprites.push_back(Art(p.finishedPicture));
            auto* collider = go.AddComponent<CircleCollider2D>();
            collider->radius = 2.9f;
            pizza->_collider = collider;

            pizza->_rend = Layer("Base", go.transform(), p.finishedPicture, 0);
            pizza->_rend->SetEnabled(false);
            // The toppings station: sauce (2) and cheese (4), then the pieces from 10 upwards. The
            // browning lies on the dough and cheese under the pieces; the burn covers everything.
            pizza->ingredientInputController = ingredients_builder::BuildToppingsController(*pizza, t);
            pizza->_toastedDough = Layer("Toasted dough", go.transform(), "pizza_baked_overlay", 6, 0);
            pizza->_toastedCheese = Layer("Toasted cheese", go.transform(), "pizza_toasted_cheese", 7, 0);
            pizza->_burnt = Layer("Burnt", go.transform(), "pizza_burnt_overlay", 1000, 0);
            pizza->_burnt->SetEnabled(false);
            // The cutting station goes on this object, switched on for the cut.
            auto* cut = GameObject::Create("Cut station", go.transform());
            cut->SetActive(false);
            pizza->cutStation = cut;
            cutting_builder::BuildCutStation(*pizza);

            ParticleSystem* hearts = Burst("Hearts", go.transform(), "icon_heart", 50);
            Hearts(hearts);
            pizza->_heartParticles = hearts;

            BuildDoughStation(go, *pizza, p, d);
          }};
}

}  // namespace dough_builder
