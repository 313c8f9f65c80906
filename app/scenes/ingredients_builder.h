// The ingredients station's pieces of the game scene: the ingredient manager's data, the
// worktable's drawer shelf and each pizza's toppings controller with its sauce and cheese.
#pragma once

#include "engine/core/transform.h"
#include "game/pizza/ingredients_data.h"

namespace Vorozedo {
class IngredientInputController;
class IngredientManager;
class IngredientShelf;
class Pizza;
}  // namespace Vorozedo

namespace ingredients_builder {

// The sorting layer the pizza and everything on it are drawn in.
inline constexpr const char* kPizzaLayer = "Pizza";
// The sorting layer of the kitchen's furniture, the shelf among it.
inline constexpr const char* kFurnitureLayer = "Furniture";

// Hands MANAGER the ingredients' pictures and VALUES' prices and dough price.
void ConfigureIngredientManager(Vorozedo::IngredientManager& manager, const ingredients_data::IngredientsData& values);
// The drawer shelf, one drawer per ingredient, on the ingredients screen SCREEN (its centre at
// the screen's x, high on the wall); it becomes MANAGER's shelf, configured from VALUES.
Vorozedo::IngredientShelf* BuildDrawerShelf(engine::Transform* screen, Vorozedo::IngredientManager& manager,
                                            const ingredients_data::IngredientsData& values = ingredients_data::Read());
// The toppings controller of PIZZA, with its sauce and cheese layers, as a child of PIZZA's object.
Vorozedo::IngredientInputController* BuildToppingsController(
    Vorozedo::Pizza& pizza, const ingredients_data::IngredientsData& values = ingredients_data::Read());

}  // namespace ingredients_builder
