// The kitchen's ingredients for one game scene: their pictures and prices, the dough price, which
// drawer is open, and charging each portion to the day's accounts.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/core/game_types.h"
#include "game/pizza/ingredient_variables.h"

namespace Vorozedo {

class IngredientShelf;
class Pizza;

class IngredientManager : public engine::Component {
 public:
  static constexpr int kIngredientCount = static_cast<int>(IngredientType::Count);

  // The designer's values (content/data/ingredients.json).
  struct Settings {
    // Money: the cost of a new dough, charged by the game controller.
    float doughPrice = 2;
    // Money: the cost of one piece or one spread patch, by IngredientType.
    std::array<float, kIngredientCount> prices{0.02f, 0.03f, 0.15f, 0.15f, 0.1f, 0.1f, 0.2f, 0.2f};
  };
  Settings settings;

  // Each ingredient's pictures, indexed by IngredientType.
  std::array<IngredientVariables, kIngredientCount> _ingredientData{};
  engine::Ref<IngredientShelf> ingredientShelf;

  // The open drawer's ingredient.
  IngredientType selectedIngredient = IngredientType::None;
  // Raised after every change of selection, with the new selection.
  engine::Event<IngredientType> OnSelected;

  void Start() override;
  void OnDestroy() override;

  // Wires the drawers to each pizza's stages; called once the tutorial is over or skipped.
  void SubscribeToEvents();
  bool subscribed() const { return subscribed_; }

  // Opens TYPE's drawer and closes the open one; selecting the open drawer again closes it.
  void Select(IngredientType type);
  void Open(IngredientType type);
  void Close(IngredientType type);

  // The pictures of TYPE; an empty entry for None or an out-of-range value.
  const IngredientVariables& GetIngredientData(IngredientType type) const;
  // The cost of one portion of TYPE; 0 for None or an out-of-range value.
  float Price(IngredientType type) const;
  // The selected topping's piece picture; empty when nothing, sauce or cheese is selected.
  engine::Sprite GetIngredientSprite() const;
  // Charges one portion of the selected ingredient to the game controller.
  void SpendIngredient();

  // No drawer can be tapped.
  void LockIngredients();
  // Unlocked drawers can be tapped, locked ones not.
  void SetInteractuable(Pizza* pizza);

 private:
  void SubscribeToPizza(Pizza* pizza);
  void UnsubscribeToPizza(Pizza* pizza);

  bool subscribed_ = false;
};

}  // namespace Vorozedo
