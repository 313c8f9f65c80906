/*
 * Judges a delivered pizza against its order and prices it. DeliveredPizza::Of() reduces the
 * scene's pizza to plain figures, CalculateSatisfaction() takes points off for each mismatch, and
 * GetPizzaPriceAndSatisfaction() turns the rest into price and tip and tells the listeners.
 * Start() must have run first for the tip to follow the BiggerTips upgrade.
 */
#include "game/customers/satisfaction_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/core/progress_manager.h"
#include "game/pizza/ingredient_input_controller.h"
#include "game/pizza/pizza.h"
#include "game/pizza/pizza_spreadable.h"

namespace Vorozedo {

DeliveredPizza DeliveredPizza::Of(const Pizza& pizza) {
  DeliveredPizza out;
  out.burnt = pizza.isBurnt();
  const IngredientInputController* toppings = pizza.ingredientInputController.get();
  // Without a toppings controller only the burnt state is filled in.
  if (!toppings) return out;
  if (toppings->SauceSpreadable) out.sauceCoverage = toppings->SauceSpreadable->GetProgress();
  if (toppings->CheeseSpreadable) out.cheeseCoverage = toppings->CheeseSpreadable->GetProgress();
  // Starts at the first counted topping; sauce and cheese are measured by coverage above.
  for (size_t i = static_cast<size_t>(IngredientType::Peperoni); i < out.pieces.size(); ++i)
    out.pieces[i] = toppings->pizzaIngredientAmounts[i];
  return out;
}

void SatisfactionManager::Start() {
  const std::vector<float>& table = settings._maxTipAmountByLevel;
  if (table.empty()) return;
  const ProgressManager* progress = ProgressManager::Instance();
  // A negative level is raised to 0, as the cast to size_t below would turn it into a huge index
  // and pick the last tip.
  const int level = progress ? std::max(0, progress->GetUpgradeLevel(UpgradeType::BiggerTips)) : 0;
  // A level past the table (a store selling more than the designers priced) keeps the last tip.
  const size_t index = std::min(static_cast<size_t>(level), table.size() - 1);
  if (index != static_cast<size_t>(level))
    engine::Log::Warning("Satisfaction: no largest tip for BiggerTips level " + std::to_string(level) +
                         ", the last one is used");
  _maxTipAmount = table[index];
}

// Returns what is left of S, which isn't held at 0 and can go negative. LOSSES may be null when
// only the figure is wanted; otherwise each deduction is added to it, so the amounts sum to the
// drop.
float SatisfactionManager::CalculateSatisfaction(float s, EnumMask mask, const DeliveredPizza& pizza,
                                                 std::vector<Loss>* losses) const {
  const Settings& c = settings;
  const auto lose = [&](Loss loss) {
    s -= loss.amount;
    if (losses) losses->push_back(loss);
  };
  // A layer is charged whole or not at all, its weight counting as that many wrong units. At 5
  // points a unit, a weight of 4 costs 20. Ordered and unordered layers have separate thresholds:
  // one for enough, one for a layer that counts as added.
  const auto judgeLayer = [&](IngredientType type, float coverage, int weight) {
    const bool ordered = mask.Get(static_cast<int>(type));
    const float amount = static_cast<float>(c._percentageLostIncorrectIngredient * weight);
    if (ordered && coverage < c._progressCheeseSauceIsCorrect)
      lose({.kind = Loss::Kind::Short, .ingredient = type, .amount = amount, .coverage = coverage});
    else if (!ordered && coverage >= c._progressCheeseSauceIsAdded)
      lose({.kind = Loss::Kind::Unordered, .ingredient = type, .amount = amount, .coverage = coverage});
  };
  judgeLayer(IngredientType::Cheese, pizza.cheeseCoverage, c._cheeseIngredientCount);
  judgeLayer(IngredientType::Sauce, pizza.sauceCoverage, c._sauceIngredientCount);

  for (int i = static_cast<int>(IngredientType::Peperoni); i < static_cast<int>(IngredientType::Count); ++i) {
    const int n = pizza.pieces[static_cast<size_t>(i)];
    const bool ordered = mask.Get(i);
    // An ordered topping is charged for each piece missing, an unordered one for each piece
    // present. With a minimum of 8, 5 ordered pieces make 3 units; with 8 or more the maximum
    // gives 0, so extra pieces cost nothing.
    const int units = ordered ? std::max(0, c._normalAmountMin - n) : n;
    if (units > 0)
      lose({.kind = ordered ? Loss::Kind::Short : Loss::Kind::Unordered,
            .ingredient = static_cast<IngredientType>(i),
            .amount = static_cast<float>(c._percentageLostIncorrectIngredient * units),
            .pieces = n});
  }
  if (pizza.burnt) lose({.kind = Loss::Kind::Burnt, .amount = static_cast<float>(c._percentageLostOvercooked)});
  return s;
}

PizzaJudgement SatisfactionManager::GetPizzaPriceAndSatisfaction(float s, EnumMask mask, int orderToppingCount,
                                                                 const DeliveredPizza& pizza) {
  PizzaJudgement j;
  j.satisfactionOnArrival = s;
  j.satisfaction = CalculateSatisfaction(s, mask, pizza, &j.losses);
  // Below this level the price and tip keep the values a new PizzaJudgement has.
  if (j.satisfaction >= settings._unacceptablePercentage) {
    // The price follows the order's topping count, not what lies on the pizza: a base of 10 and
    // 1.5 for each of 3 toppings make 14.5.
    j.price = settings._basePizzaPrice + settings._priceIncreasePerIngredient * static_cast<float>(orderToppingCount);
    // A judgement below 0 still pays when the unacceptable level is at or below it, but never
    // takes a tip back.
    j.tip = std::max(0.0f, j.satisfaction / 100 * _maxTipAmount);
  }
  // Raised last, so listeners get the finished judgement, including that of a pizza too poor to be
  // paid for.
  OnPizzaJudged.Raise(j);
  return j;
}

}  // namespace Vorozedo
