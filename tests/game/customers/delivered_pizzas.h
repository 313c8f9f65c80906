// Orders and delivered pizzas written the short way, for the judge's tests.
#pragma once

#include <initializer_list>
#include <utility>

#include "game/customers/satisfaction_manager.h"

namespace forno_test {

inline Vorozedo::EnumMask Order(std::initializer_list<Vorozedo::IngredientType> types) {
  Vorozedo::EnumMask mask;
  for (Vorozedo::IngredientType t : types) mask.Set(static_cast<int>(t), true);
  return mask;
}

// A pizza with SAUCE and CHEESE coverage (0 to 1) and so many PIECES of each topping.
inline Vorozedo::DeliveredPizza Made(float sauce, float cheese,
                                     std::initializer_list<std::pair<Vorozedo::IngredientType, int>> pieces,
                                     bool burnt = false) {
  Vorozedo::DeliveredPizza p{.sauceCoverage = sauce, .cheeseCoverage = cheese, .burnt = burnt};
  for (auto [type, n] : pieces) p.pieces[static_cast<size_t>(type)] = n;
  return p;
}

}  // namespace forno_test
