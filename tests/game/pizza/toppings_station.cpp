#include "tests/game/pizza/toppings_station.h"

#include <gtest/gtest.h>

#include "engine/prefs/player_prefs.h"
#include "game/core/progress_manager.h"
#include "game/kitchen/screen_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "tests/game/core/game_scene_fixture.h"

namespace forno_test {

using namespace engine;
using namespace Vorozedo;

ToppingsStation::ToppingsStation(Harness& h, const std::string& storedIngredients) : h_(h) {
  PlayerPrefs::SetInt(TutorialManager::PP_tutorialType, 15);
  if (!storedIngredients.empty()) PlayerPrefs::SetString(ProgressManager::INGREDIENTS_SAVE_KEY, storedIngredients);
  EXPECT_NE(LoadGameScene(h_), nullptr);
  EXPECT_TRUE(WaitForTheFrontToOpen(h_));
  // The dough falls where the camera is: over the table, under the drawers.
  game()->screenManager->GoToScreen(GameScreen::ingredients);
  EXPECT_TRUE(h_.StepUntil([this] { return !game()->screenManager->Locked; }, 1));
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
