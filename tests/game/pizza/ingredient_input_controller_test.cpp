#include "game/pizza/ingredient_input_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "tests/game/pizza/toppings_station.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

using engine::Vector2;
using T = IngredientType;

class IngredientInputControllerTest : public ToppingsOnAPizza {
 protected:
  std::vector<engine::SpriteRenderer*> Pieces() const {
    std::vector<engine::SpriteRenderer*> out;
    for (engine::Transform* child : toppings->_ingredientsHolder->children())
      out.push_back(child->gameObject()->GetComponent<engine::SpriteRenderer>());
    return out;
  }
  void TapOnPizza(int times, Vector2 offset = {0.5f, -0.3f}) {
    for (int i = 0; i < times; ++i) h.Tap(station.pizzaCentre() + offset, Space::World);
  }
};

TEST_F(IngredientInputControllerTest, ATapDropsOneChargedPieceAtTheFingerTurnedAndOnTop) {
  station.TapDrawer(T::Ham);
  const Vector2 at = station.pizzaCentre() + Vector2{1, 0.5f};
  for (int i = 0; i < 12; ++i) h.Tap(at, Space::World);

  const std::vector<engine::SpriteRenderer*> pieces = Pieces();
  ASSERT_EQ(pieces.size(), 12u);
  EXPECT_EQ(toppings->totalIngredientAmount, 12);
  EXPECT_EQ(toppings->AmountOf(T::Ham), 12);
  EXPECT_EQ(toppings->AmountOf(T::Sauce), 0);
  EXPECT_NEAR(spent() - station.ingredients()->settings.doughPrice, 12 * Price(T::Ham), 1e-4);
  EXPECT_EQ(placements, 12);
  for (size_t i = 0; i < pieces.size(); ++i) {
    engine::Transform* t = pieces[i]->transform();
    EXPECT_NEAR((t->position().xy() - at).magnitude(), 0, 0.05f) << i;
    float turn = t->localEulerAngles().z;
    EXPECT_EQ(turn, static_cast<float>(static_cast<int>(turn))) << i;
    EXPECT_GE(turn, -15) << i;
    EXPECT_LE(turn, 14) << i;
    EXPECT_EQ(pieces[i]->sprite, station.ingredients()->GetIngredientData(T::Ham).sprite) << i;
    if (i > 0) { EXPECT_EQ(pieces[i]->sortingOrder, pieces[i - 1]->sortingOrder + 1) << i; }
  }
}

TEST_F(IngredientInputControllerTest, ADragDropsAPieceAtThePressAndMoreAlongTheWay) {
  station.TapDrawer(T::Ham);
  const Vector2 c = station.pizzaCentre();

  // A short wiggle that never strays a spawning distance from the press: one piece.
  const float d = toppings->settings.distanceToSpawnMoving;
  h.Drag({c, c + Vector2{d * 0.2f, 0}, c}, Space::World, 0.05);
  EXPECT_EQ(toppings->totalIngredientAmount, 1);

  // A long stroke across the pizza: more pieces along the way, at most one per move.
  const int frames = 30;
  h.Stroke(c + Vector2{-2, -1}, c + Vector2{2, -1}, Space::World, frames * Harness::kStep);
  const int afterStroke = toppings->totalIngredientAmount;
  EXPECT_GE(afterStroke, 1 + 1 + static_cast<int>(4 / d));
  EXPECT_LE(afterStroke, 1 + 1 + frames + 1);
  EXPECT_NEAR(spent() - station.ingredients()->settings.doughPrice, afterStroke * Price(T::Ham), 1e-4);

  // Dragging off the pizza drops nothing out there.
  h.Stroke(c + Vector2{0, 2}, c + Vector2{0, 9}, Space::World, 0.5);
  for (engine::SpriteRenderer* piece : Pieces()) EXPECT_LE((piece->transform()->position().xy() - c).magnitude(), 2.7f);
}

// A flick across the pizza in a single move still drops its pieces along the way, a spacing
// apart, the last at the finger.
TEST_F(IngredientInputControllerTest, AFlickInOneMoveDropsPiecesAllAlongIt) {
  station.TapDrawer(T::Ham);
  const Vector2 c = station.pizzaCentre();
  const Vector2 from = c + Vector2{-2, -1};
  const Vector2 to = c + Vector2{2, -1};
  h.PointerDown(from, Space::World);
  h.PointerMove(to, Space::World);
  h.PointerUp(to, Space::World);

  const float d = toppings->settings.distanceToSpawnMoving;
  const std::vector<engine::SpriteRenderer*> pieces = Pieces();
  ASSERT_EQ(static_cast<int>(pieces.size()), 1 + static_cast<int>(4 / d));
  EXPECT_NEAR(spent() - station.ingredients()->settings.doughPrice, static_cast<float>(pieces.size()) * Price(T::Ham),
              1e-4);
  for (size_t i = 1; i < pieces.size(); ++i) {
    const Vector2 at = pieces[i]->transform()->position().xy();
    EXPECT_NEAR(at.y, from.y, 1e-3f) << i;
    const float step = at.x - pieces[i - 1]->transform()->position().x;
    EXPECT_GE(step, d - 1e-3f) << i;
    EXPECT_LT(step, 2 * d) << i;
  }
  EXPECT_NEAR((pieces.back()->transform()->position().xy() - to).magnitude(), 0, 1e-3f);
}

TEST_F(IngredientInputControllerTest, NothingIsPlacedOrChargedWithoutATopping) {
  struct Case {
    const char* what;
    std::vector<T> taps;
  };
  const Case cases[] = {{"nothing open", {}}, {"sauce open", {T::Sauce}}, {"ham closed again", {T::Ham, T::Ham}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (T drawer : c.taps) station.TapDrawer(drawer);
    const float before = spent();
    const int patches = toppings->SauceSpreadable->ActiveMaskCount;
    TapOnPizza(2);
    EXPECT_EQ(toppings->totalIngredientAmount, 0);
    EXPECT_TRUE(Pieces().empty());
    // Only sauce patches are paid for, when the sauce is open.
    const int revealed = toppings->SauceSpreadable->ActiveMaskCount - patches;
    EXPECT_NEAR(spent() - before, revealed * Price(T::Sauce), 1e-5);
  }
}

TEST_F(IngredientInputControllerTest, PiecesAreRefusedOutsideTheIngredientsStage) {
  station.TapDrawer(T::Ham);
  pizza->State = PizzaState::oven;
  TapOnPizza(3);
  EXPECT_EQ(toppings->totalIngredientAmount, 0);
  pizza->State = PizzaState::ingredients;
  TapOnPizza(1);
  EXPECT_EQ(toppings->totalIngredientAmount, 1);
}

TEST_F(IngredientInputControllerTest, EachOfAHundredPiecesIsChargedAndTheNextTapDoesNothing) {
  ASSERT_EQ(toppings->settings.maxIngredientAmount, 100);
  station.TapDrawer(T::Ham);
  const float before = spent();
  TapOnPizza(100);
  EXPECT_EQ(toppings->totalIngredientAmount, 100);
  EXPECT_NEAR(spent() - before, 100 * Price(T::Ham), 1e-3);
  const float full = spent();
  TapOnPizza(1);
  h.Stroke(station.pizzaCentre() + Vector2{-2, 0}, station.pizzaCentre() + Vector2{2, 0}, Space::World);
  EXPECT_EQ(toppings->totalIngredientAmount, 100);
  EXPECT_EQ(Pieces().size(), 100u);
  EXPECT_FLOAT_EQ(spent(), full);
}

TEST_F(IngredientInputControllerTest, ReachingLotsOfOneToppingIsCheeredOnce) {
  station.satisfaction()->settings._lotsAmountMin = 6;
  station.TapDrawer(T::Ham);
  TapOnPizza(5);
  EXPECT_EQ(h.log().Count("Sound woohoo"), 0);
  TapOnPizza(1);
  EXPECT_EQ(h.log().Count("Sound woohoo"), 1);
  TapOnPizza(4);
  EXPECT_EQ(h.log().Count("Sound woohoo"), 1);
}

TEST_F(IngredientInputControllerTest, ANewPizzaStartsWithTheDrawerThatIsStillOpen) {
  station.TapDrawer(T::Ham);
  EXPECT_TRUE(toppings->placingEnabled());
  engine::Destroy(pizza->gameObject());
  h.Step();
  pizza = station.PizzaInIngredients();
  toppings = station.toppings();
  EXPECT_TRUE(toppings->placingEnabled());
  TapOnPizza(1);
  EXPECT_EQ(toppings->AmountOf(T::Ham), 1);
}

}  // namespace
}  // namespace forno_test
