#include "game/pizza/ingredient_manager.h"

#include "engine/core/log.h"

namespace Vorozedo {

void IngredientManager::SubscribeToEvents() {
  subscribed_ = true;
  engine::Log::Info("Ingredients: drawers wired to the pizza's stages");
}

void IngredientManager::Select(IngredientType type) {
  selectedIngredient = type;
  OnSelected.Raise(type);
}

}  // namespace Vorozedo
