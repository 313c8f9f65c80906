#include "game/pizza/ingredient_shelf.h"

#include "game/pizza/ingredient_drawer.h"

namespace Vorozedo {

IngredientDrawer* IngredientShelf::Drawer(IngredientType type) const {
  const int i = static_cast<int>(type);
  if (i < 0 || i >= static_cast<int>(ingredientDrawers.size())) return nullptr;
  return ingredientDrawers[static_cast<size_t>(i)].get();
}

}  // namespace Vorozedo
