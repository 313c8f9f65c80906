// Ingredient data, the dough price, the drawer selection and charging for portions. For now:
// the dough price (designer data) and the selection event.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/core/game_types.h"

namespace Vorozedo {

class IngredientManager : public engine::Component {
 public:
  // Cost of a new dough, charged by the game controller.
  float DoughPrice = 1;
  IngredientType selectedIngredient = IngredientType::None;
  engine::Event<IngredientType> OnSelected;

  // Wires the drawers to the pizza's stages; called once the tutorial is over or skipped.
  void SubscribeToEvents();
  void Select(IngredientType type);
  bool subscribed() const { return subscribed_; }

 private:
  bool subscribed_ = false;
};

}  // namespace Vorozedo
