#include "tests/game/pizza/toppings_station.h"

#include <gtest/gtest.h>

#include "app/scenes/dough_builder.h"
#include "app/scenes/ingredients_builder.h"
#include "app/scenes/shared_managers.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "game/core/progress_manager.h"
#include "game/kitchen/screen_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace forno_test {

using namespace engine;
using namespace Vorozedo;

namespace {

void BuildStation() {
  AddSharedManagers();
  SortingLayers::SetOrder({"Background", "Furniture", ingredients_builder::kPizzaLayer});

  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->transform()->SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographicSize = 7.5f / camera->aspect();

  auto* managers = GameObject::Create("Game");
  managers->SetActive(false);
  auto* screens = managers->AddComponent<ScreenManager>();
  auto* ingredients = managers->AddComponent<IngredientManager>();
  auto* satisfaction = managers->AddComponent<SatisfactionManager>();
  ingredients_builder::BuildDrawerShelf(GameObject::Create("Ingredients screen")->transform(), *ingredients);

  auto* spawn = GameObject::Create("Dough spawn point", cameraObject->transform());
  spawn->transform()->SetLocalPosition({0, 9, 10});
  auto* game = managers->AddComponent<GameManager>();
  game->screenManager = screens;
  game->ingredientManager = ingredients;
  game->satisfactionManager = satisfaction;
  game->mainCamera = camera;
  game->spawnPoint = spawn->transform();
  game->doughTemplate = dough_scene::BuildDoughTemplate();
  managers->SetActive(true);
}

}  // namespace

ToppingsStation::ToppingsStation(Harness& h, const std::string& storedIngredients) : h_(h) {
  PlayerPrefs::SetInt(TutorialManager::PP_tutorialType, 15);
  if (!storedIngredients.empty()) PlayerPrefs::SetString(ProgressManager::INGREDIENTS_SAVE_KEY, storedIngredients);
  SceneManager::RegisterScene("Toppings station", BuildStation);
  h_.LoadScene("Toppings station");
  h_.Step();
}

IngredientDrawer* ToppingsStation::Drawer(IngredientType type) const {
  return ingredients()->ingredientShelf->Drawer(type);
}

Pizza* ToppingsStation::PizzaInIngredients() {
  game()->SpawnDough();
  pizza_ = game()->activePizza.get();
  EXPECT_TRUE(h_.StepUntil([this] { return pizza_->landed(); }, 2));
  pizza_->EndDough();
  EXPECT_TRUE(h_.StepUntil([this] { return pizza_->State == PizzaState::ingredients; }, 3));
  return pizza_;
}

IngredientInputController* ToppingsStation::toppings() const {
  return pizza_ ? pizza_->ingredientInputController.get() : nullptr;
}

void ToppingsStation::TapDrawer(IngredientType type) {
  h_.Tap(Drawer(type)->transform()->position().xy(), Space::World);
}

Vector2 ToppingsStation::pizzaCentre() const { return pizza_->transform()->position().xy(); }

Rect ToppingsStation::pizzaArea(float half) const {
  const Vector2 c = pizzaCentre();
  return Rect::MinMax(c - Vector2{half, half}, c + Vector2{half, half});
}

}  // namespace forno_test
