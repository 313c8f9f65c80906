#include "app/scenes/kitchen_builder.h"

#include <string>

#include "app/scenes/oven_builder.h"
#include "app/scenes/scene_kit.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/input/world_button.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/progress_manager.h"
#include "game/economy/player_visuals.h"
#include "game/kitchen/camera_shake.h"
#include "game/kitchen/cook_postures.h"
#include "game/kitchen/screen_manager.h"
#include "shell/breath.h"

using namespace engine;
using Vorozedo::GameScreen;
using Vorozedo::ScreenManager;

namespace kitchen_builder {

namespace {

// Keeps one screen exactly as wide as the view, whatever the screen's shape (9:16 to 9:21):
// taller screens show more of the kitchen above and below.
class KitchenCamera : public Component {
 public:
  void LateUpdate() override { Fit(); }
  void Fit() {
    if (auto* camera = GetComponent<Camera>())
      camera->orthographicSize = ScreenManager::SCREEN_PIVOT_DIST_X / 2 / camera->aspect();
  }
};

// Art is drawn at 100 px per world unit.
SpriteRenderer* Sprite(const std::string& name, Transform* parent, const std::string& art, Vector3 at,
                       const char* layer, int order = 0, Vector2 pivotPx = {-1, -1}) {
  return scene_kit::WorldArt(name, parent, art, at, layer, order, pivotPx);
}

using scene_kit::Marker;

// The counter: the customers stand behind it (their places are the customers' builder's),
// money piles lie on it.
void BuildDeliveryScreen(Transform* root) {
  Sprite("Background", root, "bg_delivery", {0, 0, 0}, "Background");
  Sprite("Counter top", root, "counter_top", {0, -5.45f, 0}, "Counter");
}

// The worktable; the dough button sits at its lower left, clear of the pizza and the trash can.
GameObject* BuildIngredientsScreen(Transform* root) {
  Sprite("Background", root, "bg_ingredients", {0, 0, 0}, "Background");
  SpriteRenderer* face = Sprite("Dough button", root, "button_round", {-4.6f, -10.1f, 0}, "Furniture", 5);
  Sprite("Icon", face->transform(), "icon_dough", {0, 0.08f, 0}, "Furniture", 6);
  GameObject* button = face->gameObject();
  button->AddComponent<CircleCollider2D>()->radius = 1.15f;
  button->AddComponent<WorldButton>();
  auto* breath = button->AddComponent<Breath>();
  breath->_speed = 3;
  breath->_amplitude = 0.04f;
  return button;
}

// The oven wall: its background, then the ovens themselves.
Vorozedo::OvenSelector* BuildOvenScreen(Transform* root) {
  Sprite("Background", root, "bg_oven", {0, 0, 0}, "Background");
  return oven_builder::BuildOvenWall(root).selector;
}

engine::Sprite CookHead(const char* art) {
  engine::Sprite head = scene_kit::Art(art);
  head.pivot = {0.5f, 1 - 300.0f / 320};  // the neck
  return head;
}

// A pose: the calm head, and the arms swinging between two angles (left, right) and back.
AnimationClip Pose(const char* name, float period, Vector2 from, Vector2 to, float headTilt) {
  AnimationClip clip(name, true);
  const float half = period / 2;
  clip.Sprites("Body/Head", {{0, CookHead("cook_head")}});
  clip.Rotation("Body/Head", {{0, 0, Interpolation::Smooth}, {half, headTilt, Interpolation::Smooth}, {period, 0}});
  clip.Rotation("Body/Left arm",
                {{0, from.x, Interpolation::Smooth}, {half, to.x, Interpolation::Smooth}, {period, from.x}});
  clip.Rotation("Body/Right arm",
                {{0, from.y, Interpolation::Smooth}, {half, to.y, Interpolation::Smooth}, {period, from.y}});
  return clip;
}

// A reaction: a face held for the clip, the arms lifted to two angles and lowered again.
AnimationClip Reaction(const char* name, const char* head, float length, Vector2 arms) {
  AnimationClip clip(name);
  clip.Sprites("Body/Head", {{0, CookHead(head)}});
  clip.Rotation("Body/Head", {{0, 0}, {length * 0.25f, -6, Interpolation::Smooth}, {length * 0.75f, 6}, {length, 0}});
  clip.Rotation("Body/Left arm", {{0, 0}, {length * 0.2f, arms.x}, {length * 0.8f, arms.x}, {length, 0}});
  clip.Rotation("Body/Right arm", {{0, 0}, {length * 0.2f, arms.y}, {length * 0.8f, arms.y}, {length, 0}});
  return clip;
}

// The cook's poses for the three screens and the reactions, which go back to the pose of
// the screen the cook is on ("zona") when they have played.
void BuildCookAnimator(Animator& animator) {
  animator.AddParameter("zona", AnimatorParameterType::Int);
  const char* poses[] = {"pedidos", "ingredientes", "horno"};
  for (const char* trigger : poses) animator.AddParameter(trigger, AnimatorParameterType::Trigger);
  animator.AddState("pedidos", Pose("pedidos", 2.4f, {-4, 4}, {2, -2}, 3));
  animator.AddState("ingredientes", Pose("ingredientes", 0.9f, {25, -25}, {40, -40}, -4));
  animator.AddState("horno", Pose("horno", 1.6f, {-35, 35}, {-45, 45}, 2));
  animator.AddState("mamma", Reaction("mamma", "cook_head_wow", 1.2f, {-140, 140}));
  animator.AddState("alegre", Reaction("alegre", "cook_head_happy", 1.0f, {-60, 60}));
  animator.AddState("nota", Reaction("nota", "cook_head", 1.0f, {0, 70}));
  for (const char* trigger : poses) animator.AddAnyStateTransition(trigger).If(trigger).Duration(0.1f);
  for (const char* reaction : {"mamma", "alegre", "nota"}) {
    animator.AddParameter(reaction, AnimatorParameterType::Trigger);
    animator.AddAnyStateTransition(reaction).If(reaction).Duration(0.05f);
    for (int zona = 0; zona < 3; ++zona)
      animator.AddTransition(reaction, poses[zona]).Equals("zona", zona).ExitTime(1).Duration(0.15f);
  }
}

// The cook's parts: the body with the head on its neck and the arms at its shoulders. He is
// drawn a little under life size and stands low, behind the screen's lower edge, so that his
// head stays under the dough's ring and the oven's mouth and his raised arms on the screen.
Vorozedo::CookPostures* BuildCook(Transform* camera) {
  auto* go = GameObject::Create("Cook", camera);
  go->SetActive(false);
  go->transform()->SetLocalPosition({-3.25f, -14.2f, 10});
  go->transform()->SetLocalScale({0.8f, 0.8f, 1});
  auto* body = Sprite("Body", go->transform(), "cook_body", {0, 0, 0}, "Cook", 0, {200, 590});
  Transform* b = body->transform();
  Sprite("Head", b, "cook_head", {0, 5.5f, 0}, "Cook", 1)->sprite = CookHead("cook_head");
  Sprite("Left arm", b, "cook_arm_left", {-1.36f, 4.9f, 0}, "Cook", 2, {60, 40});
  Sprite("Right arm", b, "cook_arm_right", {1.36f, 4.9f, 0}, "Cook", 2, {60, 40});
  auto* animator = go->AddComponent<Animator>();
  BuildCookAnimator(*animator);
  auto* cook = go->AddComponent<Vorozedo::CookPostures>();
  cook->animator = animator;
  cook->_cookBody = b;
  cook->Visuals = go->AddComponent<Vorozedo::PlayerVisuals>();
  go->SetActive(true);
  return cook;
}

}  // namespace

Kitchen BuildKitchen() {
  Kitchen k;

  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->transform()->SetPosition({0, 0, -10});
  k.camera = cameraObject->AddComponent<Camera>();
  k.camera->backgroundColor = Color::FromRGB(0x3B2418);
  cameraObject->AddComponent<KitchenCamera>()->Fit();
  auto* shake = cameraObject->AddComponent<Vorozedo::CameraShake>();
  shake->camTransform = cameraObject->transform();
  shake->SetEnabled(false);

  auto* kitchenRoot = GameObject::Create("Kitchen")->transform();
  auto* delivery = Marker("Delivery screen", kitchenRoot, {ScreenManager::PivotX(GameScreen::delivery), 0, 0});
  auto* ingredients = Marker("Ingredients screen", kitchenRoot, {ScreenManager::PivotX(GameScreen::ingredients), 0, 0});
  auto* oven = Marker("Oven screen", kitchenRoot, {ScreenManager::PivotX(GameScreen::oven), 0, 0});
  BuildDeliveryScreen(delivery);
  k.deliveryScreen = delivery;
  k.doughButton = BuildIngredientsScreen(ingredients);
  k.ingredientsScreen = ingredients;
  k.ovenSelector = BuildOvenScreen(oven);

  // Both markers ride with the camera, like the pizza: a dough falls on whichever screen is
  // shown, and the box waits on the counter of the delivery screen, drawn at its full size there.
  k.spawnPoint = Marker("Dough spawn point", cameraObject->transform(), {0, 9, 10});
  k.deliveryPoint = Marker("Delivery point", cameraObject->transform(), {0, -2.75f, 10});
  k.cook = BuildCook(cameraObject->transform());
  return k;
}

}  // namespace kitchen_builder
