// A pizza keeps its stage while the kitchen moves round it: a boxed pizza stays in its one box,
// a dough being shaped stays a dough and a baking pizza stays in its oven, whichever screens
// the navigation buttons visit once orders offer them. A boxed pizza counts as delivered only when it is handed over,
// not when its scene ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/physics/collider_2d.h"
#include "game/customers/order.h"
#include "game/customers/order_decision.h"
#include "game/customers/order_manager.h"
#include "game/ovens/oven.h"
#include "game/ovens/oven_selector.h"
#include "tests/game/pizza/kitchen_station.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

class BoxedPizzaTest : public ::testing::Test {
 protected:
  Order* paper() const { return station.game()->orderManager->order.get(); }
  // The next order shows on the paper: the one on it is closed first, as a leaving customer does.
  void NextOrderShows() {
    Order* order = paper();
    order->CompleteOrder();
    ASSERT_TRUE(h.StepUntil([order] { return !order->isShown() && !order->IsActive(); }, 2));
    h.StepSeconds(order->settings.moveTime);
    order->SetUpAndAccept(TutorialOrder().mask);
    ASSERT_TRUE(h.StepUntil([order] { return order->isShown(); }, 2));
  }
  // Taps the dough button where it shows, once it has slid in, and waits for the kitchen to arrive at TO.
  void TapDoughButton(GameScreen to) {
    ScreenManager* screens = station.screens();
    PopButton* button = screens->toDoughButton;
    ASSERT_TRUE(h.StepUntil([button] { return button->isShown(); }, 2));
    h.TapCentreOf(button);
    ASSERT_TRUE(h.StepUntil([screens, to] { return screens->GetCurrentScreen() == to && !screens->Locked; }, 2));
    h.StepSeconds(0.3);
  }
  int Boxes() const { return static_cast<int>(engine::Engine::Get().FindObjectsOfType<DeliverBox>().size()); }

  Harness h;
  KitchenStation station{h};
};

TEST_F(BoxedPizzaTest, AClosedBoxTakenRoundTheKitchenComesBackTheSameBoxReadyToHandOver) {
  Pizza* pizza = station.PizzaClosed();
  DeliverBox* box = station.box();
  ASSERT_TRUE(h.StepUntil([box] { return box->draggable(); }, 2));

  // Each new order offers the dough button wherever the kitchen is: table, ovens, counter again.
  paper()->SetUpAndAccept(TutorialOrder().mask);
  TapDoughButton(GameScreen::ingredients);
  EXPECT_EQ(pizza->State, PizzaState::box) << "the boxed pizza did not go back to the table";
  NextOrderShows();
  TapDoughButton(GameScreen::oven);
  EXPECT_EQ(pizza->State, PizzaState::box) << "nor into the ovens";
  EXPECT_FALSE(pizza->_collider->enabled()) << "nor can it be dragged there";
  NextOrderShows();
  TapDoughButton(GameScreen::delivery);
  h.StepSeconds(0.6);

  EXPECT_EQ(Boxes(), 1);
  EXPECT_EQ(station.box(), box);
  EXPECT_EQ(pizza->State, PizzaState::box);
  EXPECT_EQ(pizza->transform()->parent(), box->transform());
  EXPECT_TRUE(box->closed());
  EXPECT_TRUE(box->draggable());
}

TEST_F(BoxedPizzaTest, ADoughBeingShapedStaysADoughWhenTheKitchenMovesOn) {
  station.screens()->GoToScreen(GameScreen::ingredients);
  h.StepSeconds(0.4);
  station.game()->SpawnDough();
  Pizza* pizza = station.pizza();
  ASSERT_TRUE(h.StepUntil([pizza] { return pizza->landed(); }, 2));
  ASSERT_EQ(pizza->State, PizzaState::dough);

  paper()->SetUpAndAccept(TutorialOrder().mask);
  TapDoughButton(GameScreen::oven);
  EXPECT_EQ(pizza->State, PizzaState::dough);
  EXPECT_FALSE(pizza->_collider->enabled()) << "a dough cannot be dragged into an oven";
  NextOrderShows();
  TapDoughButton(GameScreen::delivery);
  EXPECT_EQ(pizza->State, PizzaState::dough);
  EXPECT_EQ(Boxes(), 0) << "a dough is not boxed";
  EXPECT_FALSE(pizza->inBox());
}

TEST_F(BoxedPizzaTest, APizzaBakingInAnOvenStaysThereWhenTheKitchenGoesToTheCounter) {
  Pizza* pizza = station.PizzaAtOvens();
  Oven* oven = station.game()->ovenSelector->GetFirstFreeOven();
  ASSERT_NE(oven, nullptr);
  h.Drag({pizza->transform()->position().xy(), oven->_coll->transform()->position().xy() + oven->_coll->offset},
         Space::World, 0.3);
  ASSERT_TRUE(h.StepUntil([pizza] { return pizza->isInsideOven() && !pizza->resetingPosition(); }, 2));

  paper()->SetUpAndAccept(TutorialOrder().mask);
  TapDoughButton(GameScreen::delivery);
  EXPECT_TRUE(pizza->isInsideOven());
  EXPECT_EQ(pizza->State, PizzaState::oven);
  EXPECT_EQ(Boxes(), 0) << "a pizza is boxed once it is out of the oven";

  station.screens()->GoToScreen(GameScreen::oven);
  h.StepSeconds(0.4);
  EXPECT_TRUE(pizza->_collider->enabled()) << "back at the ovens it can be dragged out";
}

struct EndCase {
  const char* name;
  std::function<void(Harness&, KitchenStation&)> end;
  int deliveries;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class BoxedPizzaEnd : public BoxedPizzaTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(BoxedPizzaEnd, IsADeliveryOnlyWhenTheBoxIsDestroyedInPlay) {
  Pizza* pizza = station.PizzaClosed();
  int delivered = 0;
  pizza->OnDeliver.Subscribe([&delivered](Pizza*) { ++delivered; });
  GetParam().end(h, station);
  h.Step();
  h.Step();
  EXPECT_EQ(delivered, GetParam().deliveries);
}

const EndCase kEnds[] = {
    {"HandedOver", [](Harness&, KitchenStation& s) { engine::Engine::Get().Destroy(s.box()->gameObject()); }, 1},
    {"LeavingForTheMenu", [](Harness& h, KitchenStation&) { h.LoadScene("Menu"); }, 0},
    {"TheNextDayLoaded", [](Harness& h, KitchenStation&) { h.LoadScene("Game"); }, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, BoxedPizzaEnd, ::testing::ValuesIn(kEnds),
                         [](const ::testing::TestParamInfo<EndCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace forno_test
