// The judge: each loss of a delivered pizza against its order, the price and tip it turns into,
// the largest tip by the BiggerTips level, and a pizza made at the station read as delivered.
#include "game/customers/satisfaction_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/core/progress_manager.h"
#include "tests/game/customers/delivered_pizzas.h"
#include "tests/game/pizza/toppings_station.h"
#include "tests/support/engine_test.h"

namespace forno_test {
namespace {

using namespace engine;
using namespace Vorozedo;

using T = IngredientType;
using Kind = Loss::Kind;

// A judge with a loss unit of 5, 3 pieces for a full topping and wrong layers weighing 4 units.
class SatisfactionManagerTest : public EngineTest {
 protected:
  // Builds a new judge from the fixture's settings, with the given number of BiggerTips upgrades
  // bought. Tests change settings before calling this, since the judge gets a copy.
  SatisfactionManager* Judge(int biggerTipsLevel = 0) {
    auto* progress = GameObject::Create("Progress")->AddComponent<ProgressManager>();
    // Each purchase raises the level by one; five of them go well past the two entries of the tip
    // table.
    for (int i = 0; i < biggerTipsLevel; ++i) progress->PurchaseUpgrade(UpgradeType::BiggerTips);
    GameObject* go = GameObject::Create("Judge");
    // Kept inactive while the component is added, so that the judge starts up only when its
    // settings are in place.
    go->SetActive(false);
    auto* judge = go->AddComponent<SatisfactionManager>();
    judge->settings = settings;
    go->SetActive(true);
    Step();
    return judge;
  }
  // With these values a missing or stray piece costs 5, a wrong cheese layer 4 x 5 = 20 and a
  // wrong sauce layer 3 x 5 = 15. Fields not named here keep their defaults.
  SatisfactionManager::Settings settings{._basePizzaPrice = 10,
                                         ._priceIncreasePerIngredient = 2,
                                         ._maxTipAmountByLevel = {5, 8},
                                         ._percentageLostIncorrectIngredient = 5,
                                         ._percentageLostOvercooked = 30,
                                         ._progressCheeseSauceIsCorrect = 0.8f,
                                         ._cheeseIngredientCount = 4,
                                         ._progressCheeseSauceIsAdded = 0.3f,
                                         ._sauceIngredientCount = 3,
                                         ._normalAmountMin = 3,
                                         ._unacceptablePercentage = 40};
};

TEST_F(SatisfactionManagerTest, EachLossIsTakenOffAndRecorded) {
  const EnumMask sauceCheeseHam = Order({T::Sauce, T::Cheese, T::Ham});
  struct Case {
    const char* what;
    EnumMask order;
    DeliveredPizza pizza;
    float satisfaction;
    // Compared in order: cheese, then sauce, then the pieces, with burnt last. Each entry holds
    // the kind, the ingredient, the points lost, the coverage and the number of pieces.
    std::vector<Loss> losses;
  };
  // Pieces are charged one by one, so one ham of three and two stray olives give 100 - 10 - 10 =
  // 80. A layer is charged in full once it misses its limit, however narrowly: sauce at 0.79 costs
  // the same 15 as none at all. Nothing stops the result at zero: 100 - 20 - 15 - 150 - 30 = -115.
  const Case cases[] = {
      {"as ordered, extra ham costs nothing", sauceCheeseHam, Made(1, 1, {{T::Ham, 9}}), 100, {}},
      {"ham short by two, two stray olives",
       sauceCheeseHam,
       Made(1, 1, {{T::Ham, 1}, {T::Olives, 2}}),
       80,
       {{Kind::Short, T::Ham, 10, 0, 1}, {Kind::Unordered, T::Olives, 10, 0, 2}}},
      {"the same burnt",
       sauceCheeseHam,
       Made(1, 1, {{T::Ham, 1}, {T::Olives, 2}}, true),
       50,
       {{Kind::Short, T::Ham, 10, 0, 1}, {Kind::Unordered, T::Olives, 10, 0, 2}, {Kind::Burnt, T::None, 30}}},
      {"layers just at the least coverage", sauceCheeseHam, Made(0.8f, 0.8f, {{T::Ham, 3}}), 100, {}},
      {"layers just below it, the cheese first",
       sauceCheeseHam,
       Made(0.79f, 0.5f, {{T::Ham, 3}}),
       65,
       {{Kind::Short, T::Cheese, 20, 0.5f}, {Kind::Short, T::Sauce, 15, 0.79f}}},
      {"unordered layers just below the added share", Order({T::Ham}), Made(0.29f, 0.29f, {{T::Ham, 3}}), 100, {}},
      {"unordered layers at it",
       Order({T::Ham}),
       Made(0.3f, 1, {{T::Ham, 3}}),
       65,
       {{Kind::Unordered, T::Cheese, 20, 1}, {Kind::Unordered, T::Sauce, 15, 0.3f}}},
      {"an empty dough for a mushroom pizza",
       Order({T::Mushroom}),
       Made(0, 0, {}),
       85,
       {{Kind::Short, T::Mushroom, 15, 0, 0}}},
      {"a wrong pizza ends below zero",
       Order({T::Sauce, T::Cheese}),
       Made(0, 0, {{T::Pineapple, 30}}, true),
       -115,
       {{Kind::Short, T::Cheese, 20},
        {Kind::Short, T::Sauce, 15},
        {Kind::Unordered, T::Pineapple, 150, 0, 30},
        {Kind::Burnt, T::None, 30}}},
  };
  // One judge serves all the cases, as the arrival, order and pizza are handed to each call.
  SatisfactionManager* judge = Judge();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Loss> losses;
    EXPECT_FLOAT_EQ(judge->CalculateSatisfaction(100, c.order, c.pizza, &losses), c.satisfaction);
    EXPECT_EQ(losses, c.losses);
    EXPECT_FLOAT_EQ(judge->CalculateSatisfaction(100, c.order, c.pizza), c.satisfaction) << "the record is optional";
  }
}

TEST_F(SatisfactionManagerTest, PriceAndTipFollowTheJudgementAndTheBiggerTipsLevel) {
  struct Case {
    const char* what;
    float arrival;
    float unacceptable;
    int tipsLevel;
    // The tip is the largest tip times the judged share: 0.8 x 5 = 4 at the first level and 0.8 x
    // 8 = 6.4 at the next. Below the unacceptable level both price and tip are 0, while a result
    // exactly at it still pays.
    float price, tip, satisfaction;
  };
  // Three ordered toppings, a pizza losing 20: 10 + 3 x 2 when it pays.
  const Case cases[] = {
      {"judged 80 tips four fifths of 5", 100, 40, 0, 16, 4, 80},
      {"the next level's largest tip", 100, 40, 1, 16, 6.4f, 80},
      {"a level past the table keeps its last tip", 100, 40, 5, 16, 6.4f, 80},
      {"judged 35 below 40 pays nothing", 55, 40, 0, 0, 0, 35},
      {"judged just at the unacceptable level pays", 60, 40, 0, 16, 2, 40},
      {"judged 0 at an unacceptable 0 pays without a tip", 20, 0, 0, 16, 0, 0},
      {"judged below 0 above a negative level pays and tips nothing", 10, -50, 0, 16, 0, -10},
  };
  const EnumMask order = Order({T::Sauce, T::Cheese, T::Ham, T::Olives, T::Sausage});
  // Sausage is two pieces short and two mushrooms are stray, so the pizza loses 10 + 10 = 20 in
  // every case and only the arrival moves the result: 55 ends at 35, 60 at 40.
  const DeliveredPizza pizza = Made(1, 1, {{T::Ham, 3}, {T::Olives, 3}, {T::Sausage, 1}, {T::Mushroom, 2}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before Judge copies the settings; changed afterwards, it would not reach the judge.
    settings._unacceptablePercentage = c.unacceptable;
    SatisfactionManager* judge = Judge(c.tipsLevel);
    std::vector<PizzaJudgement> heard;
    judge->OnPizzaJudged.Subscribe([&heard](const PizzaJudgement& j) { heard.push_back(j); });
    const PizzaJudgement j = judge->GetPizzaPriceAndSatisfaction(c.arrival, order, 3, pizza);
    EXPECT_FLOAT_EQ(j.price, c.price);
    EXPECT_FLOAT_EQ(j.tip, c.tip);
    EXPECT_FLOAT_EQ(j.satisfaction, c.satisfaction);
    EXPECT_FLOAT_EQ(j.satisfactionOnArrival, c.arrival);
    EXPECT_EQ(j.losses.size(), 2u);
    // The judgement is announced once per call, and asserted here because heard[0] is read next.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].satisfaction, j.satisfaction);
    EXPECT_EQ(heard[0].losses, j.losses);
    // Each case needs its own upgrade level, so the progress object goes along with the judge
    // before the next pair is made. The step afterwards lets the destruction take effect while the
    // list that the subscriber writes to still exists.
    for (GameObject* go : {judge->gameObject(), ProgressManager::Instance()->gameObject()}) Destroy(go);
    Step();
  }
}

// A pizza made with the station's gestures, read the way a customer receives it.
TEST(DeliveredPizzaTest, APizzaMadeAtTheStationIsReadAsMade) {
  Harness h;
  ToppingsStation station(h, "1101010100");  // olives bought
  Pizza* pizza = station.PizzaInIngredients();
  // Tapping a drawer picks the ingredient that the following gesture lays, so each tap has to come
  // before its rub or taps.
  station.TapDrawer(T::Sauce);
  h.Rub(station.pizzaArea(), Space::World);
  station.TapDrawer(T::Cheese);
  // Half a square: the cheese covers part of the pizza only.
  const Rect area = station.pizzaArea();
  // The rectangle runs from the lower corner to the middle in x but over the full height in y,
  // which is the left half.
  h.Rub(Rect::MinMax(area.min(), {area.center().x, area.max().y}), Space::World);
  station.TapDrawer(T::Ham);
  for (Vector2 at : {Vector2{-1, 1}, Vector2{1, 0}}) h.Tap(station.pizzaCentre() + at, Space::World);
  station.TapDrawer(T::Olives);
  h.Tap(station.pizzaCentre() + Vector2{0, -1}, Space::World);

  const DeliveredPizza read = DeliveredPizza::Of(*pizza);
  EXPECT_FLOAT_EQ(read.sauceCoverage, 1);
  // The bounds only ask for some cheese but not all of it; the exact share is compared with the
  // layer's own progress below.
  EXPECT_GT(read.cheeseCoverage, 0.2f);
  EXPECT_LT(read.cheeseCoverage, 0.8f);
  EXPECT_FLOAT_EQ(read.cheeseCoverage, station.toppings()->CheeseSpreadable->GetProgress());
  // The two ham taps are counted in slot 3 and the olive tap in slot 5. Sauce and cheese add no
  // pieces, as they are read as coverage.
  EXPECT_EQ(read.pieces, (std::array<int, 8>{0, 0, 0, 2, 0, 1, 0, 0}));
  EXPECT_FALSE(read.burnt);

  SatisfactionManager* judge = station.satisfaction();
  std::vector<Loss> losses;
  const SatisfactionManager::Settings& s = judge->settings;
  // The expected result is worked out from the station judge's own settings, so the test does not
  // depend on particular figures.
  const float unit = static_cast<float>(s._percentageLostIncorrectIngredient);
  const float judged = judge->CalculateSatisfaction(100, Order({T::Sauce, T::Cheese, T::Ham}), read, &losses);
  // Asserted because the next three lines index into the list.
  ASSERT_EQ(losses.size(), 3u);
  EXPECT_EQ(losses[0].ingredient, T::Cheese);
  EXPECT_EQ(losses[1].ingredient, T::Ham);
  EXPECT_EQ(losses[2].ingredient, T::Olives);
  // The half-laid cheese costs its whole weight, the ham its missing pieces and the unordered
  // olive one unit. With a unit of 5, a cheese weight of 4 and 3 pieces as the minimum, that would
  // be 100 - 5 x (4 + 1 + 1) = 70.
  EXPECT_FLOAT_EQ(judged, 100 - unit * static_cast<float>(s._cheeseIngredientCount + (s._normalAmountMin - 2) + 1));
}

}  // namespace
}  // namespace forno_test
