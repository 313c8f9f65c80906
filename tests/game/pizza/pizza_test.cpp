// The pizza after its dough: dragged between the table and the ovens, baked and burnt, boxed,
// and thrown away.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_renderer.h"
#include "game/kitchen/screen_manager.h"
#include "game/ovens/oven.h"
#include "game/ovens/oven_selector.h"
#include "game/pizza/deliver_box.h"
#include "game/pizza/trash_can.h"
#include "tests/game/pizza/dough_fixture.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

using engine::Vector2;
using engine::Vector3;

void ExpectNear(Vector3 a, Vector3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

class PizzaTest : public DoughTest {
 protected:
  // A shaped pizza brought to the oven screen, the way the kitchen's move leaves it.
  void OnTheOvenScreen() {
    Spawn(5);
    Perform(ShownMove());
    ASSERT_TRUE(h.StepUntil([this] { return pizza->State == PizzaState::ingredients; }, 2));
    game->mainCamera->transform()->SetPosition({30, 0, -10});
    game->screenManager->OnStartChangeScreen.Raise(GameScreen::oven);
    ASSERT_EQ(pizza->State, PizzaState::oven);
  }
  Vector2 PizzaAt() const { return pizza->transform()->position().xy(); }
  const OvenSelector& Ovens() const { return *game->ovenSelector; }
};

TEST_F(PizzaTest, ThePizzaFallsOntoTheTableAndTheDoughStationOpens) {
  Spawn(0);
  EXPECT_NEAR(pizza->transform()->localPosition().y, pizza->settings.startPosition, 1e-4f);
  EXPECT_EQ(pizza->State, PizzaState::dough);
  EXPECT_TRUE(dough->gameObject()->activeInHierarchy());
  EXPECT_FALSE(pizza->_rend->enabled()) << "the dough pictures stand in for the pizza";
  EXPECT_TRUE(h.log().Contains("Sound doughFall"));
}

TEST_F(PizzaTest, TheLastMoveFadesTheDoughIntoTheBaseAndOpensTheIngredients) {
  Spawn(5);
  int ended = 0;
  pizza->OnEndDough.Subscribe([&ended](Pizza*) { ++ended; });
  Perform(ShownMove());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(pizza->State, PizzaState::ingredients);
  EXPECT_FALSE(dough->gameObject()->activeSelf());
  EXPECT_TRUE(pizza->_rend->enabled());
  EXPECT_FLOAT_EQ(pizza->_rend->color.a, 1);
  EXPECT_EQ(pizza->_rend->sprite, pizza->_doughSprites.back());
  EXPECT_TRUE(h.log().Contains("station_completed=dough"));
  EXPECT_TRUE(game->trashCan->isShown());
}

TEST_F(PizzaTest, APizzaLetGoOverNoOvenComesBackToTheTableAndRefusesGrabsOnTheWay) {
  OnTheOvenScreen();
  const Vector2 table = Ovens().tablePivot->position().xy();
  h.PointerDown(PizzaAt(), kWorld);
  ASSERT_TRUE(pizza->isHolding);
  EXPECT_TRUE(game->screenManager->Locked) << "no screen change while held";
  h.PointerMove(PizzaAt() + Vector2(3, -1.5f), kWorld);
  h.PointerMove(PizzaAt() + Vector2(0.5f, -0.5f), kWorld);
  EXPECT_NE(pizza->transform()->localScale().x, 1) << "lower is nearer the ovens";
  h.PointerUp(PizzaAt(), kWorld);
  EXPECT_FALSE(pizza->isHolding);
  EXPECT_FALSE(game->screenManager->Locked);
  ASSERT_TRUE(pizza->resetingPosition());

  h.PointerDown(PizzaAt(), kWorld);
  EXPECT_FALSE(pizza->isHolding) << "grabbed on its way back";
  h.PointerUp(PizzaAt(), kWorld);

  h.StepSeconds(0.5);
  EXPECT_FALSE(pizza->resetingPosition());
  ExpectNear(pizza->transform()->position(), table, "on the table");
  ExpectNear(pizza->transform()->localScale(), Vector3::one(), "at full size");
  h.PointerDown(PizzaAt(), kWorld);
  EXPECT_TRUE(pizza->isHolding) << "and can be picked up again";
}

struct HeightCase {
  float t;  // 0 at the table, 1 at the ovens
  float blend;
};

std::string HeightName(const ::testing::TestParamInfo<HeightCase>& p) {
  return p.param.t < 0 ? "BelowTheTable" : p.param.t > 1 ? "AboveTheOvens" : "Between";
}

class PizzaHeightTest : public PizzaTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(PizzaHeightTest, AHeldPizzaIsScaledByItsHeightBetweenTableAndOvens) {
  const HeightCase c = GetParam();
  OnTheOvenScreen();
  const Vector3 table = Ovens().tablePivot->position(), ovens = Ovens().ovensPivot->position();
  h.PointerDown(PizzaAt(), kWorld);
  const float y = table.y + (ovens.y - table.y) * c.t;
  h.PointerMove({PizzaAt().x, y}, kWorld);
  h.Step();
  ASSERT_NEAR(pizza->transform()->position().y, y, 1e-2f);
  const Vector3 expected = Vector3::LerpUnclamped(Vector3::one(), Ovens().PizzaInOvenScale(), c.blend);
  ExpectNear(pizza->transform()->localScale(), expected, "scale");
  h.PointerUp(PizzaAt(), kWorld);
}

INSTANTIATE_TEST_SUITE_P(Heights, PizzaHeightTest,
                         ::testing::Values(HeightCase{0.5f, 0.5f}, HeightCase{1.6f, 1}, HeightCase{-0.5f, 0}),
                         HeightName);

TEST_F(PizzaTest, APizzaLetGoOverAnAcceptingOvenGoesIntoIt) {
  OnTheOvenScreen();
  Oven* oven = game->ovenSelector->GetFirstFreeOven();
  ASSERT_NE(oven, nullptr);
  h.PointerDown(PizzaAt(), kWorld);
  pizza->SetOven(oven);  // the pointer came over the oven
  h.PointerUp(PizzaAt(), kWorld);
  h.StepSeconds(0.3);
  EXPECT_TRUE(pizza->isInsideOven());
  EXPECT_EQ(oven->pizzaInside.get(), pizza);
  ExpectNear(pizza->transform()->localScale(), Ovens().PizzaInOvenScale(), "in-oven scale");
  EXPECT_FALSE(pizza->resetingPosition());
}

class PizzaToshTest : public PizzaTest, public ::testing::WithParamInterface<GameScreen> {};

TEST_P(PizzaToshTest, AScreenChangeAfterThePizzaWasThrownAwayChangesNothing) {
  Spawn(5);
  Perform(ShownMove());
  ASSERT_EQ(pizza->State, PizzaState::ingredients);
  pizza->Tosh();
  game->screenManager->OnStartChangeScreen.Raise(GetParam());
  h.StepSeconds(0.5);
  EXPECT_EQ(pizza->State, PizzaState::tosh);
  EXPECT_FALSE(game->DeliveryBox) << "no box for a thrown-away pizza";
  EXPECT_FALSE(pizza->inBox());
  h.PointerDown(PizzaAt(), kWorld);
  EXPECT_FALSE(pizza->isHolding);
}

INSTANTIATE_TEST_SUITE_P(Screens, PizzaToshTest,
                         ::testing::Values(GameScreen::delivery, GameScreen::ingredients, GameScreen::oven));

class PizzaBurnTest : public PizzaTest, public ::testing::WithParamInterface<int> {};

TEST_P(PizzaBurnTest, BurningMakesItBurntWhateverItsToastLevel) {
  Spawn(5);
  for (int i = 0; i < GetParam(); ++i) pizza->IncreaseToastLevel();
  ASSERT_EQ(static_cast<int>(pizza->GetToastLevel()), GetParam());
  pizza->Burn(nullptr);
  EXPECT_TRUE(pizza->isBurnt());
  EXPECT_EQ(pizza->GetToastLevel(), ToastLevel::quemada);
  EXPECT_TRUE(pizza->_burnt->enabled());
  h.StepSeconds(1);
  EXPECT_FLOAT_EQ(pizza->_burnt->color.a, 1);
}

INSTANTIATE_TEST_SUITE_P(FromLevels, PizzaBurnTest, ::testing::Values(0, 1, 2));

TEST_F(PizzaTest, TheStoneOvensBurnReachesThePizzaOnlyWhileSubscribed) {
  Spawn(5);
  Oven* stone = game->ovenSelector->GetOven(OvenType::stone, 0);
  ASSERT_NE(stone, nullptr);
  ASSERT_TRUE(pizza->eventsSubscribed());
  pizza->UnsubscribeEvents();
  stone->OnBurn.Raise(stone);
  EXPECT_FALSE(pizza->isBurnt());
  pizza->SubscribeEvents();
  stone->OnBurn.Raise(stone);
  EXPECT_TRUE(pizza->isBurnt());
}

TEST_F(PizzaTest, BakingTintsTheOverlaysUpToTheirCap) {
  Spawn(5);
  pizza->UpdateToastAlpha(2, 8);
  EXPECT_FLOAT_EQ(pizza->_toastedDough->color.a, 0.25f * pizza->settings.maxCookingAlpha);
  EXPECT_FLOAT_EQ(pizza->_toastedCheese->color.a, 0.25f * pizza->settings.maxCookingAlpha);
  EXPECT_FLOAT_EQ(pizza->AccumulatedTimer, 2);
  pizza->UpdateToastAlpha(20, 8);
  EXPECT_FLOAT_EQ(pizza->_toastedDough->color.a, pizza->settings.maxCookingAlpha);
  pizza->SetCookedColor();
  h.StepSeconds(1);
  EXPECT_FLOAT_EQ(pizza->_toastedCheese->color.a, 1);
}

TEST_F(PizzaTest, GoingToTheDeliveryScreenBoxesThePizzaAndTheCutClosesTheBox) {
  Spawn(5);
  Perform(ShownMove());
  int cutsStarted = 0;
  pizza->OnStartCut.Subscribe([&cutsStarted](Pizza*) { ++cutsStarted; });
  game->screenManager->OnStartChangeScreen.Raise(GameScreen::delivery);
  ASSERT_TRUE(game->DeliveryBox);
  h.StepSeconds(0.6);
  EXPECT_EQ(cutsStarted, 1);
  EXPECT_EQ(pizza->State, PizzaState::cut);
  EXPECT_EQ(pizza->transform()->parent(), game->DeliveryBox->transform());
  EXPECT_EQ(pizza->Box.get(), game->DeliveryBox.get());
  EXPECT_TRUE(pizza->cutStation->activeSelf());
  EXPECT_NEAR(pizza->transform()->localScale().x, 0.7f, 1e-3f);
  EXPECT_TRUE(h.log().Contains("station_completed=oven"));

  pizza->EndCutPhase();
  EXPECT_EQ(pizza->State, PizzaState::box);
  EXPECT_TRUE(game->DeliveryBox->closed());
  EXPECT_TRUE(h.log().Contains("station_completed=cut"));
}

TEST_F(PizzaTest, DestroyingAPizzaTellsHowItEnded) {
  Spawn(5);
  int toshed = 0, destroyed = 0;
  pizza->OnTosh.Subscribe([&toshed](Pizza*) { ++toshed; });
  game->OnDestroyPizza.Subscribe([&destroyed](Pizza*) { ++destroyed; });
  pizza->Tosh();
  engine::Engine::Get().Destroy(pizza->gameObject());
  h.Step();
  EXPECT_EQ(toshed, 1);
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(game->activePizza);
}

}  // namespace
}  // namespace forno_test
