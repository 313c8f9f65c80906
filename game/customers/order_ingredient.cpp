/*
 * Fills picture slots with order pictures. The slot's place in the pool decides its ingredient,
 * and the picture comes from the kitchen's data through the game manager.
 */
#include "game/customers/order_ingredient.h"

#include "engine/core/log.h"
#include "game/core/game_manager.h"
#include "game/pizza/ingredient_manager.h"

namespace Vorozedo {

void OrderIngredient::Awake() {
  if (!_ingredientImage) _ingredientImage = GetComponent<engine::Image>();
}

void OrderIngredient::SetIngredientSprite(IngredientType type) {
  // Stored first, so ingredientType() is right even when no picture can be shown.
  _ingredientType = type;
  if (!_ingredientImage) return;
  GameManager* game = GameManager::Instance();
  IngredientManager* ingredients = game ? game->ingredientManager.get() : nullptr;
  if (!ingredients) {
    engine::Log::Warning("OrderIngredient: no ingredient manager in the scene; the order shows no picture");
    return;
  }
  _ingredientImage->sprite = ingredients->GetIngredientData(type).orderSprite;
}

void SetPoolSprites(const OrderIngredientPool& pool) {
  // Slot 2 gets the ingredient whose enum value is 2; empty slots are skipped.
  for (size_t i = 0; i < pool.size(); ++i)
    if (pool[i]) pool[i]->SetIngredientSprite(static_cast<IngredientType>(i));
}

}  // namespace Vorozedo
