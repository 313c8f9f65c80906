#include "tests/game/pizza/kitchen_station.h"

#include <gtest/gtest.h>

#include "app/scenes/deliver_box_builder.h"
#include "app/scenes/dough_builder.h"
#include "app/scenes/ingredients_builder.h"
#include "app/scenes/kitchen_navigation_builder.h"
#include "app/scenes/shared_managers.h"
#include "app/scenes/trash_can_builder.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/content.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/customers/client_manager.h"
#include "game/customers/satisfaction_manager.h"
#include "game/kitchen/camera_shake.h"
#include "game/pizza/cutting_data.h"
#include "game/pizza/ingredient_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace forno_test {

using namespace engine;
using namespace Vorozedo;

namespace {

void BuildKitchen() {
  AddSharedManagers();
  SortingLayers::SetOrder({"Background", "Furniture", "Box", "Pizza", "BoxTop", "Default"});

  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->transform()->SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographicSize = 7.5f / camera->aspect();
  auto* shake = cameraObject->AddComponent<CameraShake>();
  shake->camTransform = cameraObject->transform();
  shake->SetEnabled(false);

  GameObject::Create("Delivery screen");
  auto* table = GameObject::Create("Ingredients screen");
  table->transform()->SetPosition({15, 0, 0});

  auto* managers = GameObject::Create("Game");
  managers->SetActive(false);
  auto* screens = managers->AddComponent<ScreenManager>();
  auto* ingredients = managers->AddComponent<IngredientManager>();
  ingredients_builder::BuildDrawerShelf(table->transform(), *ingredients);
  auto* clients = managers->AddComponent<ClientManager>();
  auto* delivery = GameObject::Create("Delivery point", cameraObject->transform());
  delivery->transform()->SetLocalPosition({0, -2.75f, 10});
  clients->deliveryPoint = delivery->transform();
  auto* spawn = GameObject::Create("Dough spawn point", cameraObject->transform());
  spawn->transform()->SetLocalPosition({0, 9, 10});

  auto* hud = GameObject::CreateWith<RectTransform>("Kitchen HUD")->AddComponent<Canvas>();
  auto* game = managers->AddComponent<GameManager>();
  game->screenManager = screens;
  game->ingredientManager = ingredients;
  game->satisfactionManager = managers->AddComponent<SatisfactionManager>();
  game->clientManager = clients;
  game->mainCamera = camera;
  game->cameraShake = shake;
  game->spawnPoint = spawn->transform();
  game->trashCan = trash_can_builder::BuildTrashCan(hud->transform());
  const ObjectTemplate dough = dough_scene::BuildDoughTemplate();
  game->doughTemplate = {dough.name, [dough](GameObject& go) {
                           dough.build(go);
                           ingredients_builder::BuildToppingsController(*go.GetComponent<Pizza>());
                         }};
  game->deliverBoxTemplate = deliver_box_scene::BuildDeliverBoxTemplate();
  kitchen_navigation::BuildKitchenNavigation(screens);
  managers->SetActive(true);
}

}  // namespace

KitchenStation::KitchenStation(Harness& h) : h_(h) {
  Content::SetRoot(std::string(FORNO_SOURCE_DIR) + "/content");
  PlayerPrefs::SetInt(TutorialManager::PP_tutorialType, 15);
  SceneManager::RegisterScene("Kitchen station", BuildKitchen);
  h_.LoadScene("Kitchen station");
  h_.Step();
}

CutInputController* KitchenStation::cutter() const {
  return pizza() ? pizza()->gameObject()->GetComponentInChildren<CutInputController>(true) : nullptr;
}

Pizza* KitchenStation::PizzaOnTable() {
  screens()->GoToScreen(GameScreen::ingredients);
  game()->SpawnDough();
  Pizza* p = pizza();
  EXPECT_TRUE(h_.StepUntil([p] { return p->landed(); }, 2));
  p->EndDough();
  EXPECT_TRUE(h_.StepUntil([p] { return p->State == PizzaState::ingredients; }, 2));
  // The trash can is offered once the dough is done, and takes taps once it has faded in.
  EXPECT_TRUE(h_.StepUntil([this] { return trashCan()->_group->blocksRaycasts; }, 2));
  return p;
}

Pizza* KitchenStation::PizzaAtOvens() {
  Pizza* p = PizzaOnTable();
  screens()->GoToScreen(GameScreen::oven);
  h_.StepSeconds(0.4);
  EXPECT_EQ(p->State, PizzaState::oven);
  return p;
}

Pizza* KitchenStation::PizzaInBox(CutType type) {
  Pizza* p = PizzaAtOvens();
  screens()->GoToScreen(GameScreen::delivery);
  EXPECT_TRUE(h_.StepUntil([this] { return cutter() && cutter()->gameObject()->activeInHierarchy(); }, 2));
  h_.StepSeconds(0.3);
  cutter()->SetCutType(type);
  return p;
}

Pizza* KitchenStation::PizzaClosed(CutType type) {
  Pizza* p = PizzaInBox(type);
  for (int line = 0; line < cutter()->lineCount(); ++line) {
    CutLine(line);
    SettleCut();
  }
  EXPECT_TRUE(box()->closed());
  return p;
}

Vector2 KitchenStation::Rim(float degrees, float radius) const {
  const Vector2 centre = cutter()->transform()->position().xy();
  const float a = degrees * kDeg2Rad;
  return centre + Vector2{std::cos(a), std::sin(a)} * radius;
}

void KitchenStation::Swipe(float fromDegrees, float toDegrees) {
  // Beside the pizza (its outline is about 2 units round) and on the box the swipes are caught on.
  constexpr float kRadius = 3.0f;
  h_.Stroke(Rim(fromDegrees, kRadius), Rim(toDegrees, kRadius), Space::World);
}

void KitchenStation::CutLine(int line) {
  const auto type = static_cast<size_t>(cutter()->currentCutType);
  const float angle = cutting_data::LineAngles(cutter()->settings.thresholds[type])[static_cast<size_t>(line)];
  Swipe(angle, angle + 180);
}

void KitchenStation::SettleCut() { h_.StepSeconds(1.2); }

void KitchenStation::TapTrashCan() {
  const auto corners = trashCan()->_image->rectTransform()->GetCanvasCorners();
  h_.Tap((corners[0] + corners[2]) * 0.5f, Space::Canvas);
}

}  // namespace forno_test
