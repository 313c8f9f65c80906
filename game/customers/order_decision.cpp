/*
 * Chooses the ingredients of one customer's pizza. The overload taking a character returns the
 * fixed tutorial order or fetches the current limits, then passes them with the character's
 * preferences to the other overload, which makes the random draw.
 */
#include "game/customers/order_decision.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/core/progress_manager.h"
#include "game/customers/character_data.h"

namespace Vorozedo {

namespace {

// Values from here up to Count are drawn and counted as toppings, so sauce and cheese must be
// numbered below it.
constexpr int kFirstTopping = static_cast<int>(IngredientType::Peperoni);
constexpr int kCount = static_cast<int>(IngredientType::Count);

void Add(PizzaOrder& order, IngredientType type) { order.mask.Set(static_cast<int>(type), true); }

}  // namespace

PizzaOrder TutorialOrder() {
  PizzaOrder order;
  Add(order, IngredientType::Sauce);
  Add(order, IngredientType::Cheese);
  Add(order, IngredientType::Ham);
  order.toppingCount = 1;
  return order;
}

PizzaOrder DecidePizza(const CharacterData& character, bool tutorial) {
  if (tutorial) return TutorialOrder();
  ProgressManager* progress = ProgressManager::Instance();
  const std::optional<ProgressVariables> limits = progress ? progress->CurrentProgressVariables() : std::nullopt;
  if (!limits) engine::Log::Warning("DecidePizza: no order limits from the progress store; using one topping");
  return DecidePizza(character.ingredientListMask(), character.ingredientCount(), limits.value_or(ProgressVariables{}));
}

PizzaOrder DecidePizza(EnumMask preferences, int preferenceCount, const ProgressVariables& limits) {
  PizzaOrder order;
  const int n = std::max(0, preferenceCount);
  // With limits 2 to 5 and three preferences, k is 2 or 3; with one preference it is 1. Holding
  // highest at or above lowest keeps the range from being empty.
  const int lowest = std::max(0, std::min(limits.MinIngredients, n));
  const int highest = std::max(lowest, std::min(limits.MaxIngredients, n));
  const int k = engine::Random::Range(lowest, highest + 1);
  for (IngredientType spread : {IngredientType::Sauce, IngredientType::Cheese})
    if (preferences.Get(static_cast<int>(spread))) Add(order, spread);
  // The candidates run to Count, which no character prefers: it only takes a place in the draw.
  std::array<int, kCount - kFirstTopping + 1> candidates{};
  std::iota(candidates.begin(), candidates.end(), kFirstTopping);
  // A Fisher-Yates shuffle, so taking the first k preferred candidates favours none of them.
  for (int i = static_cast<int>(candidates.size()) - 1; i > 0; --i)
    std::swap(candidates[static_cast<size_t>(i)], candidates[static_cast<size_t>(engine::Random::Range(0, i + 1))]);
  for (int candidate : candidates) {
    if (order.toppingCount >= k) break;
    // Count is dropped before the mask is asked about it. If the preferred toppings run out before
    // k, toppingCount holds the number really added.
    if (candidate >= kCount || !preferences.Get(candidate)) continue;
    order.mask.Set(candidate, true);
    ++order.toppingCount;
  }
  return order;
}

}  // namespace Vorozedo
