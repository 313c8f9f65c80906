#include "game/pizza/pizza_spreadable.h"

#include <gtest/gtest.h>

#include "tests/game/pizza/toppings_station.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

using engine::SpriteMaskInteraction;

class PizzaSpreadableTest : public ToppingsOnAPizza {
 protected:
  PizzaSpreadable* Layer(IngredientType type) const {
    return (type == IngredientType::Sauce ? toppings->SauceSpreadable : toppings->CheeseSpreadable).get();
  }
  static bool DrawnWhole(const PizzaSpreadable& layer) {
    for (const auto& sprite : layer._spreadableSprites)
      if (sprite->maskInteraction != SpriteMaskInteraction::None) return false;
    return !layer.MasksParent->activeSelf();
  }
};

TEST_F(PizzaSpreadableTest, RubbingEachLayerRevealsChargesAndCountsEveryPatchThenDrawsItWhole) {
  for (IngredientType type : {IngredientType::Sauce, IngredientType::Cheese}) {
    SCOPED_TRACE(static_cast<int>(type));
    PizzaSpreadable* layer = Layer(type);
    ASSERT_GT(layer->MaskCount(), 10);
    const float spentBefore = spent();
    const int placementsBefore = placements;
    station.TapDrawer(type);
    ASSERT_EQ(station.ingredients()->selectedIngredient, type);
    EXPECT_FALSE(DrawnWhole(*layer));

    h.Rub(station.pizzaArea(), Space::World);

    ASSERT_EQ(layer->ActiveMaskCount, layer->MaskCount());
    EXPECT_FLOAT_EQ(layer->GetProgress(), 1);
    EXPECT_NEAR(spent() - spentBefore, layer->MaskCount() * Price(type), 1e-3);
    EXPECT_EQ(placements - placementsBefore, layer->MaskCount());
    EXPECT_TRUE(DrawnWhole(*layer));
    EXPECT_EQ(h.log().Count("Sound ingredientSpread"), layer->MaskCount() * (type == IngredientType::Sauce ? 1 : 2));

    // A finished layer stays finished: more rubbing charges nothing.
    const float finished = spent();
    h.Rub(station.pizzaArea(), Space::World);
    EXPECT_FLOAT_EQ(spent(), finished);
    station.TapDrawer(type);  // close it again before the next layer
  }
  EXPECT_EQ(h.log().Count("Sound woohoo"), 2);
}

// A fast rub arrives as one sample at each turn of the finger: the patches between count too.
TEST_F(PizzaSpreadableTest, AFastRubWithASampleOnlyAtEachTurnRevealsEveryPatchOnTheWay) {
  PizzaSpreadable* sauce = Layer(IngredientType::Sauce);
  station.TapDrawer(IngredientType::Sauce);
  const engine::Rect area = station.pizzaArea();
  constexpr int kRows = 6;
  for (int r = 0; r < kRows; ++r) {
    const float y = area.y + area.height * (static_cast<float>(r) + 0.5f) / kRows;
    const bool leftToRight = r % 2 == 0;
    const engine::Vector2 start{leftToRight ? area.x : area.x + area.width, y};
    const engine::Vector2 end{leftToRight ? area.x + area.width : area.x, y};
    if (r == 0)
      h.PointerDown(start, Space::World);
    else
      h.PointerMove(start, Space::World);
    h.PointerMove(end, Space::World);
  }
  h.PointerUp(area.center(), Space::World);
  EXPECT_EQ(sauce->ActiveMaskCount, sauce->MaskCount());
  EXPECT_EQ(placements, sauce->MaskCount());
}

TEST_F(PizzaSpreadableTest, AnInactiveLayerIgnoresTouches) {
  struct Case {
    const char* what;
    IngredientType selected;
  };
  const Case cases[] = {{"nothing selected", IngredientType::None}, {"a topping selected", IngredientType::Ham}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.selected != IngredientType::None) station.TapDrawer(c.selected);
    h.Rub(station.pizzaArea(), Space::World, 3, 0.5);
    EXPECT_EQ(Layer(IngredientType::Sauce)->ActiveMaskCount, 0);
    EXPECT_EQ(Layer(IngredientType::Cheese)->ActiveMaskCount, 0);
  }
  // With sauce selected only the sauce takes the rub.
  station.TapDrawer(IngredientType::Sauce);
  h.Rub(station.pizzaArea(), Space::World, 3, 0.5);
  EXPECT_GT(Layer(IngredientType::Sauce)->ActiveMaskCount, 0);
  EXPECT_EQ(Layer(IngredientType::Cheese)->ActiveMaskCount, 0);
}

TEST_F(PizzaSpreadableTest, ATouchNearSeveralPatchesRevealsAndChargesEachOfThem) {
  PizzaSpreadable* sauce = Layer(IngredientType::Sauce);
  station.TapDrawer(IngredientType::Sauce);
  // Halfway between the centre patch and its first neighbour on the inner ring.
  const engine::Vector2 touch =
      (sauce->_spriteMasks[0]->transform()->position().xy() + sauce->_spriteMasks[1]->transform()->position().xy()) *
      0.5f;
  int inReach = 0;
  for (const auto& mask : sauce->_spriteMasks)
    if ((mask->transform()->position().xy() - touch).magnitude() <= sauce->settings.activationDistance) ++inReach;
  ASSERT_GE(inReach, 2);
  const float before = spent();

  h.Tap(touch, Space::World);

  EXPECT_EQ(sauce->ActiveMaskCount, inReach);
  EXPECT_TRUE(sauce->_spriteMasks[0]->enabled());
  EXPECT_TRUE(sauce->_spriteMasks[1]->enabled());
  EXPECT_NEAR(spent() - before, inReach * Price(IngredientType::Sauce), 1e-4);
  EXPECT_NEAR(sauce->GetProgress(), static_cast<float>(inReach) / static_cast<float>(sauce->MaskCount()), 1e-6);
  EXPECT_EQ(placements, inReach);
}

}  // namespace
}  // namespace forno_test
