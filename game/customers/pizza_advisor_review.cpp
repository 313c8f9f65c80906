/*
 * Draws one row from a character's loaded ratings, so those must be loaded before SetUp().
 */
#include "game/customers/pizza_advisor_review.h"

#include <algorithm>

namespace Vorozedo {

void PizzaAdvisorReview::SetUp(const CharacterData& character) {
  if (_clientImage) {
    _clientImage->sprite = character.OrderNeutralSprite();
    _clientImage->color = character.HasBeenAttended() ? engine::Color::white() : engine::Color{0, 0, 0, 1};
  }
  if (!character.HasBeenAttended()) return;
  // Keeps the loop inside the star places. Only earned places are changed; the others keep the
  // picture they already have.
  const int stars = std::clamp(character.GetStars(), 0, kStars);
  for (int i = 0; i < stars; ++i) {
    if (!_pizzas[i]) continue;
    _pizzas[i]->sprite = _activePizza;
    _pizzas[i]->transform()->SetLocalEulerAngles({0, 0, _activePizzaRotation});
  }
}

}  // namespace Vorozedo
