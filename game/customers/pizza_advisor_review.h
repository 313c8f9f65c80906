// One row of the review page: a character's face and its average rating as star pictures; a
// character that has never rated is shown as a black silhouette with no stars.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "game/customers/character_data.h"

namespace Vorozedo {

class PizzaAdvisorReview : public engine::Component {
 public:
  static constexpr int kStars = 5;

  engine::Ref<engine::Image> _clientImage;
  std::array<engine::Ref<engine::Image>, kStars> _pizzas;  // the star places, left to right
  engine::Sprite _activePizza;                             // an earned star
  float _activePizzaRotation = -34;                        // degrees an earned star is turned

  // Shows CHARACTER: its order-paper face, and its average stars when it has rated.
  void SetUp(const CharacterData& character);
};

}  // namespace Vorozedo
