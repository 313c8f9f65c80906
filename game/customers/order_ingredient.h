// One picture slot of the order bubble or the order paper: it shows one ingredient's order
// picture.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "game/core/game_types.h"

namespace Vorozedo {

class OrderIngredient;

// The bubble's and the paper's slots: slot i for IngredientType i.
using OrderIngredientPool = std::array<engine::Ref<OrderIngredient>, static_cast<size_t>(IngredientType::Count)>;

class OrderIngredient : public engine::Component {
 public:
  // The picture; this object's own image when not set.
  engine::Ref<engine::Image> _ingredientImage;

  void Awake() override;

  // Stores TYPE and shows its order picture from the kitchen's ingredient data.
  void SetIngredientSprite(IngredientType type);
  IngredientType ingredientType() const { return _ingredientType; }

 private:
  IngredientType _ingredientType = IngredientType::None;
};

// Gives every slot of POOL its own ingredient's picture.
void SetPoolSprites(const OrderIngredientPool& pool);

}  // namespace Vorozedo
