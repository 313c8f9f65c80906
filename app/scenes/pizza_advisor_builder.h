// Composes the shop's review page (totals, one row per character, the overall emoji) as an
// interface page in a given parent; the menu decides where it is shown.
#pragma once

#include <vector>

#include "engine/core/transform.h"
#include "game/customers/character_data.h"
#include "game/customers/pizza_advisor.h"

namespace pizza_advisor_builder {

// Rows the page holds: as many as fit under its totals.
inline constexpr int kRows = 8;

// The page for CAST under PARENT, filled at once from the progress store and stored ratings.
Vorozedo::PizzaAdvisor* BuildPizzaAdvisor(engine::Transform* parent, std::vector<Vorozedo::CharacterData> cast);
// The same for the cast of data/characters.json.
Vorozedo::PizzaAdvisor* BuildPizzaAdvisor(engine::Transform* parent);

}  // namespace pizza_advisor_builder
