#include "app/scenes/cutting_builder.h"

#include <string>

#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/pizza/cut_input_controller.h"
#include "game/pizza/pizza.h"

using namespace engine;

namespace cutting_builder {

namespace {

constexpr const char* kLayer = "Pizza";
// Over the pizza's toppings and baking overlays, under its heart particles.
constexpr int kLineOrder = 44;
constexpr int kGhostOrder = 45;
constexpr int kSwipeOrder = 46;
constexpr int kSlashOrder = 47;
constexpr int kCutterOrder = 48;
// The swipes are caught on a square round the pizza, in the pizza's units: a swipe starts and
// ends beside the pizza, on the box.
constexpr float kCatchSide = 11;
constexpr const char* kPatternNames[Vorozedo::CutInputController::kTypeCount] = {"4", "6", "8"};

SpriteRenderer* Piece(const std::string& name, Transform* parent, const Sprite& art, int order, Color tint) {
  auto* sr = GameObject::Create(name, parent)->AddComponent<SpriteRenderer>();
  sr->sprite = art;
  sr->sortingLayerName = kLayer;
  sr->sortingOrder = order;
  sr->color = tint;
  return sr;
}

// One line per pattern line, through the pizza's centre at the line's angle.
GameObject* LineGroup(const std::string& name, Transform* station, const std::vector<float>& angles, const Sprite& art,
                      int order, Color tint, std::vector<Ref<SpriteRenderer>>& out) {
  auto* group = GameObject::Create(name, station);
  for (size_t i = 0; i < angles.size(); ++i) {
    SpriteRenderer* line = Piece("Line " + std::to_string(i), group->transform(), art, order, tint);
    line->transform()->SetLocalEulerAngles({0, 0, angles[i]});
    out.emplace_back(line);
  }
  return group;
}

}  // namespace

Vorozedo::CutInputController* BuildCutStation(Vorozedo::Pizza& pizza,
                                              const Vorozedo::CutInputController::Settings& settings) {
  GameObject* station = pizza.cutStation.get();
  if (!station) {
    station = GameObject::Create("Cut station", pizza.transform());
    station->SetActive(false);
    pizza.cutStation = station;
  }
  Transform* at = station->transform();
  auto* controller = station->AddComponent<Vorozedo::CutInputController>();
  controller->pizza = &pizza;
  auto* collider = station->AddComponent<BoxCollider2D>();
  collider->size = {kCatchSide, kCatchSide};
  controller->_collider = collider;
  controller->settings = settings;

  for (size_t t = 0; t < settings.thresholds.size(); ++t) {
    const std::vector<float> angles = cutting_data::LineAngles(settings.thresholds[t]);
    controller->cutGroups[t] =
        LineGroup(std::string("Cuts ") + kPatternNames[t], at, angles, scene_kit::Art("cut_line"), kLineOrder,
                  Color::white(), controller->cutSprites[t]);
    controller->ghostCutGroups[t] =
        LineGroup(std::string("Ghost cuts ") + kPatternNames[t], at, angles, scene_kit::Art("cut_ghost_line"),
                  kGhostOrder, settings.ghostColor, controller->ghostCutSprites[t]);
    Sprite cutter(scene_kit::Art("pizza_cutter"));
    cutter.pivot = {70.0f / 200, 1 - 130.0f / 200};  // the wheel's centre
    controller->cutterSprites[t].assign(angles.size(), cutter);
  }

  controller->movingGhostCutSprite = Piece("Swipe", at, scene_kit::Art("cut_swipe"), kSwipeOrder, Color::white());
  controller->ninjaCutSprite = Piece("Slash", at, scene_kit::Art("cut_slash"), kSlashOrder, Color::white());
  auto* pivot = GameObject::Create("Cutter pivot", at);
  controller->pizzaCutterPivot = pivot->transform();
  controller->pizzaCutterSprite =
      Piece("Cutter", pivot->transform(), scene_kit::Art("pizza_cutter"), kCutterOrder, Color::white());
  controller->pizzaCutterSprite->sprite = controller->cutterSprites[0].front();
  return controller;
}

}  // namespace cutting_builder
