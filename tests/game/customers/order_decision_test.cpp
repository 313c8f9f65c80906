// What a customer orders: sauce and cheese when its character likes them, then toppings drawn
// at random among the liked ones, as many as the stage's limits and the likes allow.
#include "game/customers/order_decision.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>

#include "engine/core/random.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

EnumMask MaskOf(std::initializer_list<IngredientType> types) {
  EnumMask mask;
  for (IngredientType t : types) mask.Set(static_cast<int>(t), true);
  return mask;
}

int Toppings(EnumMask mask) {
  int n = 0;
  for (int i = static_cast<int>(IngredientType::Peperoni); i < static_cast<int>(IngredientType::Count); ++i)
    n += mask.Get(i) ? 1 : 0;
  return n;
}

struct DecisionCase {
  const char* name;
  EnumMask preferences;
  int minIngredients, maxIngredients;
  std::set<int> toppingCounts;  // every count seen over the seeds, and no other
};

void PrintTo(const DecisionCase& c, std::ostream* os) { *os << c.name; }

class OrderDecision : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(OrderDecision, OrdersTheLikedSpreadsAndDrawsTheToppingsWithinTheLimits) {
  const DecisionCase& c = GetParam();
  const int n = Toppings(c.preferences) + (c.preferences.Get(0) ? 1 : 0) + (c.preferences.Get(1) ? 1 : 0);
  std::set<int> seen;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    engine::Random::InitState(seed);
    const PizzaOrder order = DecidePizza(c.preferences, n, {0, c.minIngredients, c.maxIngredients});
    EXPECT_EQ(order.mask.Get() & ~c.preferences.Get(), 0) << "only liked ingredients";
    EXPECT_EQ(order.mask.Get(0), c.preferences.Get(0)) << "sauce whenever it is liked";
    EXPECT_EQ(order.mask.Get(1), c.preferences.Get(1)) << "cheese whenever it is liked";
    EXPECT_EQ(order.toppingCount, Toppings(order.mask));
    seen.insert(order.toppingCount);
  }
  EXPECT_EQ(seen, c.toppingCounts);
}

using T = IngredientType;
const DecisionCase kDecisions[] = {
    // n = 4, k from 1 to 3: one or two toppings, since only two are liked.
    {"OneToThreeOfSauceCheesePeperoniAndHam", MaskOf({T::Sauce, T::Cheese, T::Peperoni, T::Ham}), 1, 3, {1, 2}},
    {"NothingLikedAndUnlockedIsAnEmptyPizza", EnumMask{}, 1, 3, {0}},
    {"ExactlyTwoOfSixToppings",
     MaskOf({T::Peperoni, T::Ham, T::Mushroom, T::Olives, T::Sausage, T::Pineapple}),
     2,
     2,
     {2}},
    {"FewerLikesThanTheLeastOrderedGivesThemAll", MaskOf({T::Sauce, T::Olives}), 5, 8, {1}},
    {"NoSpreadsWhenNoneAreLiked", MaskOf({T::Mushroom, T::Sausage, T::Pineapple}), 1, 2, {1, 2}},
};

INSTANTIATE_TEST_SUITE_P(Table, OrderDecision, ::testing::ValuesIn(kDecisions),
                         [](const ::testing::TestParamInfo<DecisionCase>& p) { return std::string(p.param.name); });

TEST(OrderDecisionTutorial, TheTutorialCustomerOrdersSauceCheeseAndHam) {
  const PizzaOrder order = TutorialOrder();
  EXPECT_EQ(order.mask.Get(), MaskOf({T::Sauce, T::Cheese, T::Ham}).Get());
  EXPECT_EQ(order.toppingCount, 1);
}

}  // namespace
}  // namespace forno_test
