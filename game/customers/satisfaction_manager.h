// The judge of the shop: the patience values every customer uses, and the judgement of a
// delivered pizza against its order into a satisfaction, a price and a tip, with the record of
// every loss it took off.
#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/core/game_types.h"

namespace Vorozedo {

class Pizza;

// What the judge reads of a pizza.
struct DeliveredPizza {
  float sauceCoverage = 0, cheeseCoverage = 0;  // 0 to 1, the spread share of each layer
  std::array<int, 8> pieces{};                  // pieces on the pizza, by IngredientType
  bool burnt = false;
  static DeliveredPizza Of(const Pizza& pizza);
};

// One thing the judge took off a satisfaction, and why.
struct Loss {
  enum class Kind {
    Short,      // ordered but too little: a layer below the least coverage, or pieces missing
    Unordered,  // not ordered but there: a layer spread on, or stray pieces
    Burnt,
  };
  Kind kind = Kind::Short;
  IngredientType ingredient = IngredientType::None;  // None for a burnt pizza
  float amount = 0;                                  // satisfaction taken off, on the 0 to 100 scale
  float coverage = 0;                                // sauce and cheese: the spread share, 0 to 1
  int pieces = 0;                                    // toppings: the pieces on the pizza
  bool operator==(const Loss&) const = default;
};

// The judge's own record of one delivered pizza.
struct PizzaJudgement {
  float price = 0, tip = 0, satisfaction = 0;
  float satisfactionOnArrival = 100;  // the customer's satisfaction when the pizza arrived
  std::vector<Loss> losses;
};

class SatisfactionManager : public engine::Component {
 public:
  // The designer's values (content/data/satisfaction.json); percentages on the 0 to 100 scale.
  struct Settings {
    float _basePizzaPrice = 10;                            // money: a pizza without toppings
    float _priceIncreasePerIngredient = 2;                 // money per ordered topping
    std::vector<float> _maxTipAmountByLevel{5, 7, 9, 12};  // money: the largest tip by BiggerTips level
    float _percentageLostUnattendedPerSecond = 1;
    float _percentageToLeaveUnattended = 40;     // a waiting customer leaves at or below this
    float _percentageToLeaveAttended = 0;        // an attended customer leaves at or below this
    int _percentageLostIncorrectIngredient = 5;  // the unit of every ingredient loss
    int _percentageLostOvercooked = 30;
    float _progressCheeseSauceIsCorrect = 0.8f;  // 0 to 1: least coverage of an ordered layer
    int _cheeseIngredientCount = 4;              // units lost for a wrong cheese
    float _progressCheeseSauceIsAdded = 0.3f;    // 0 to 1: an unordered layer counts from here
    int _sauceIngredientCount = 4;               // units lost for a wrong sauce
    int _normalAmountMin = 3;                    // pieces of an ordered topping for a full score
    int _lotsAmountMin = 8;                      // pieces of one topping that count as "lots"
    float _unacceptablePercentage = 30;          // below this the customer pays nothing
    float _unattendableSeconds = 2;              // no order opens with less day time than this
    bool operator==(const Settings&) const = default;
  };
  Settings settings;

  // Raised by every judgement, with the judge's record.
  engine::Event<const PizzaJudgement&> OnPizzaJudged;

  void Start() override;

  // S less every loss of PIZZA against the order MASK; may end below 0. Each loss is appended
  // to LOSSES when given.
  float CalculateSatisfaction(float s, EnumMask mask, const DeliveredPizza& pizza,
                              std::vector<Loss>* losses = nullptr) const;
  // The judgement, price and tip of PIZZA delivered to a customer at satisfaction S who ordered
  // MASK with ORDER_TOPPING_COUNT toppings.
  PizzaJudgement GetPizzaPriceAndSatisfaction(float s, EnumMask mask, int orderToppingCount,
                                              const DeliveredPizza& pizza);

  // The largest tip, fixed from the BiggerTips level when the judge starts.
  float MaxTipAmount() const { return _maxTipAmount; }
  float PercentageLostUnattendedPerSecond() const { return settings._percentageLostUnattendedPerSecond; }
  float PercentageToLeaveUnattended() const { return settings._percentageToLeaveUnattended; }
  float PercentageToLeaveAttended() const { return settings._percentageToLeaveAttended; }
  float UnattendableSeconds() const { return settings._unattendableSeconds; }
  int LotsAmountMin() const { return settings._lotsAmountMin; }

 private:
  float _maxTipAmount = 0;
};

}  // namespace Vorozedo
