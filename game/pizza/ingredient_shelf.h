// The shelf on the worktable: one drawer per ingredient, drawer i holding ingredient i.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/game_types.h"

namespace Vorozedo {

class IngredientDrawer;

class IngredientShelf : public engine::Component {
 public:
  std::array<engine::Ref<IngredientDrawer>, static_cast<size_t>(IngredientType::Count)> ingredientDrawers{};

  // Drawer number TYPE, or null for None, Count or an empty slot.
  IngredientDrawer* Drawer(IngredientType type) const;
};

}  // namespace Vorozedo
