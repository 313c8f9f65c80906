// A customer in the real shop: its patience, the taps that open its order and the ones that
// are refused, the paper, and the judging and paying of a delivered pizza.
#include "game/customers/client.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/core/progress_manager.h"
#include "game/customers/character_data.h"
#include "game/customers/character_manager.h"
#include "game/customers/order.h"
#include "game/customers/order_manager.h"
#include "game/customers/pop_reviews_spawner.h"
#include "game/economy/money_spawner.h"
#include "game/pizza/pizza.h"
#include "shell/scale_idle_animation.h"
#include "tests/game/customers/client_fixture.h"
#include "tests/game/economy/money_fixture.h"
#include "tests/game/pizza/kitchen_station.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

TEST_F(ClientTest, ACustomerHopsInWithAStepPerHopThenBreathesAndPopsItsWaitingBubble) {
  Open();
  Client* c = clients()->GetClient(0);
  int entered = 0;
  // Counts only the customer of slot 0; the comparison adds 1 for it and 0 for anyone else.
  clients()->OnClientEnter.Subscribe([&entered, c](Client* who) { entered += who == c; });
  // The log is never cleared here, so the steps of this walk are the difference from this count.
  const int stepsBefore = h.log().Count("Sound step");
  ASSERT_TRUE(h.StepUntil([c] { return c->Popped(); }, 2));
  const CharacterData* who = c->character();
  ASSERT_NE(who, nullptr);
  EXPECT_EQ(c->_clientSprite->sprite, who->TalkSprite());
  EXPECT_FLOAT_EQ(c->satisfaction(), 100);
  // Popped only means that the customer has appeared. It takes taps once it has reached its place,
  // which OnClientEnter reports below.
  EXPECT_FALSE(c->clickable());
  EXPECT_TRUE(c->idleAnimation->_animating);
  EXPECT_FLOAT_EQ(c->idleAnimation->Duration, who->IdleDuration());

  ASSERT_TRUE(h.StepUntil([&entered] { return entered == 1; }, 4)) << "it reaches its place";
  // One step sound for each hop, so the number depends on the character that happened to come in.
  EXPECT_EQ(h.log().Count("Sound step") - stepsBefore, who->Jumps());
  EXPECT_NEAR(c->_customer->localPosition().y, clients()->settings.targetPositions[1].y, 1e-4f);
  EXPECT_TRUE(c->clickable());
  EXPECT_TRUE(c->_collClient->enabled());
  // Gives the waiting bubble time to grow to its full scale before that is measured.
  h.StepSeconds(0.6);
  EXPECT_NEAR(c->_bubbleWaiting->transform()->localScale().x, c->settings.bubbleScale.x, 1e-4f);
  EXPECT_TRUE(c->_collWaiting->enabled());
}

TEST_F(ClientTest, AWaitingCustomerLosingTwoASecondLeavesOnTheThirtiethTickWithOneStar) {
  OpenWith([this] {
    // From 100 down to 40 are 60 points, and at 2 a tick that takes the 30 ticks expected below.
    judge()->settings._percentageLostUnattendedPerSecond = 2;
    judge()->settings._percentageToLeaveUnattended = 40;
  });
  ASSERT_GT(CharacterManager::Instance()->TwoStarSatisfaction(), 0);
  Client* c = clients()->GetClient(0);
  ASSERT_TRUE(h.StepUntil([c] { return c->Popped(); }, 2));
  // Checked as the customer appears, so that no tick has gone by uncounted.
  ASSERT_FLOAT_EQ(c->satisfaction(), 100);
  const std::string rates = c->character()->ratesString();
  int ticks = 0;
  float last = c->satisfaction();
  // Runs until the customer's timer is paused by its leaving; the 2400 steps only stop a test in
  // which it never leaves.
  for (int frame = 0; frame < 60 * 40 && !c->timerPaused(); ++frame) {
    h.Step();
    // A tick is any step on which satisfaction fell. The last one is counted too, because the loop
    // looks at the timer only after this line.
    if (c->satisfaction() < last) ++ticks;
    last = c->satisfaction();
  }
  EXPECT_EQ(ticks, 30);
  EXPECT_FLOAT_EQ(c->satisfaction(), 40);
  EXPECT_FALSE(c->clickable()) << "it is leaving";
  EXPECT_EQ(c->numStars(), 1);
  // A rating is added as one more digit at the end of the character's string, and exactly one may
  // be added.
  EXPECT_EQ(c->character()->ratesString(), rates + "1");
}

// Seconds of the day left when the customer is tapped, and whether its order opens.
struct LateTap {
  float timeLeft;
  bool opens;
};

class LateTapTest : public ClientTest, public ::testing::WithParamInterface<LateTap> {};

TEST_P(LateTapTest, NoOrderOpensInTheDaysLastSeconds) {
  Open();
  Client* c = WaitForCustomer(0);
  // Moves the end of the day rather than the time, so the customer is tapped in the same state in
  // both cases.
  LeaveOfTheDay(GetParam().timeLeft);
  TapCustomer(c);
  h.Step();
  EXPECT_EQ(c->Attended(), GetParam().opens);
  // A refused tap must not make the customer the active one either, or the next customer's order
  // could be held up by an order that never opened.
  EXPECT_EQ(clients()->GetActiveClient() == c, GetParam().opens);
}

// The limit lies between the two: with 1.5 seconds left the tap is refused, with 2.5 it still
// opens the order.
INSTANTIATE_TEST_SUITE_P(DayLeft, LateTapTest, ::testing::Values(LateTap{1.5f, false}, LateTap{2.5f, true}));

TEST_F(ClientTest, TapsAreRefusedDuringTheWalkInAndWhileAnotherOrderIsOpen) {
  OpenWith([this] { clients()->settings.timeBetweenClients = 1; });
  Client* first = clients()->GetClient(0);
  ASSERT_TRUE(h.StepUntil([first] { return first->Popped(); }, 2));
  // Lands the tap in the middle of the walk: the customer has popped up but does not take taps
  // yet.
  h.StepSeconds(0.2);
  TapCustomer(first);
  EXPECT_FALSE(first->Attended()) << "still hopping in";

  // Still the customer of slot 0, now at its place and ready for taps.
  first = WaitForCustomer(0);
  Client* second = WaitForCustomer(1);
  TapCustomer(first);
  // Makes sure the first order really is open, since the refusal below would otherwise prove
  // nothing.
  ASSERT_TRUE(first->shownBubble());
  TapCustomer(second);
  EXPECT_FALSE(second->Attended()) << "another customer's order is open";
  ASSERT_TRUE(h.StepUntil([first] { return !first->shownBubble(); }, 4));
  TapCustomer(second);
  EXPECT_TRUE(second->Attended()) << "once the first order is on the paper";
}

TEST_F(ClientTest, AnAttendedCustomerKeepsItsPatienceAndTheTutorialCustomerNeverLosesIt) {
  OpenWith([this] { judge()->settings._percentageLostUnattendedPerSecond = 5; });
  Client* c = WaitForCustomer(0);
  TakeOrder(c);
  // Some patience may already be gone by the time the order is taken, so this value is the
  // reference, not 100.
  const float attended = c->satisfaction();
  // At five points a second, a loss that went on during this time would be plain to see.
  h.StepSeconds(5);
  EXPECT_FLOAT_EQ(c->satisfaction(), attended);

  Client* tutorial = clients()->GetClient(1);
  // Brings the tutorial customer in at slot 1, next to the one already served.
  clients()->TutorialClient();
  ASSERT_TRUE(h.StepUntil([tutorial] { return tutorial->clickable(); }, 4));
  h.StepSeconds(5);
  EXPECT_FLOAT_EQ(tutorial->satisfaction(), 100);
}

// The served customer's order stays on the paper: with it gone the dough button never came
// back, and the served customer, who keeps its patience, kept the shop open forever.
TEST_F(ClientTest, RunningOutOfPatienceWhileAnotherOrderIsOnThePaperLeavesThatOrderOnThePaper) {
  OpenWith([this] { clients()->settings.timeBetweenClients = 1; });
  Client* served = WaitForCustomer(0);
  Client* waiting = WaitForCustomer(1);
  TakeOrder(served);
  // There is one paper for all customers, so whoever leaves must not clear an order that belongs
  // to someone else.
  Order* paper = game->orderManager->order;
  ASSERT_TRUE(paper->IsActive()) << "the served customer's order is on the paper";
  // Raised only after the first order was taken. The served customer no longer loses patience, so
  // only the waiting one runs out.
  judge()->settings._percentageLostUnattendedPerSecond = 40;
  ASSERT_TRUE(h.StepUntil([waiting] { return !waiting->Popped(); }, 4));
  EXPECT_TRUE(paper->IsActive()) << "the served customer's order is still on the paper";
  EXPECT_TRUE(paper->isShown());
  EXPECT_TRUE(served->Attended()) << "the served customer still waits for its pizza";
}

// A judgement of the delivered pizza below the level at which the customer pays nothing, or not.
struct Payment {
  // The percentage below which a pizza is not paid for.
  float unacceptablePercentage;
  bool pays;
};

class PaymentTest : public ClientTest, public ::testing::WithParamInterface<Payment> {};

TEST_P(PaymentTest, ACustomerPaysOnlyForAnAcceptablePizzaAndLeavesEitherWay) {
  OpenWith([this] { judge()->settings._unacceptablePercentage = GetParam().unacceptablePercentage; });
  Client* c = WaitForCustomer(0);
  TakeOrder(c);
  game->SpawnDough();
  Pizza* plain = game->activePizza;  // a bare dough: short of most orders
  ASSERT_NE(plain, nullptr);
  // Hands the pizza over directly, without box or finger; HandOverTest covers the carrying.
  c->DeliverPizza(plain);
  // The pizza counts as soon as it is delivered, whether or not the customer will pay for it.
  EXPECT_EQ(game->pizzasToday(), 1);
  EXPECT_EQ(ProgressManager::Instance()->TotalPizzas, 1);
  ASSERT_TRUE(h.StepUntil([c] { return !c->gameObject()->activeSelf(); }, 6)) << "the customer leaves";
  EXPECT_EQ(game->paymentMoney() > 0, GetParam().pays);
  // A refused pizza must leave both price and tip at zero, even though the judgement itself may
  // hold a price.
  EXPECT_EQ(game->paymentMoney(), GetParam().pays ? c->priceAndSatisfaction().price : 0);
  EXPECT_EQ(game->tipMoney(), GetParam().pays ? c->priceAndSatisfaction().tip : 0);
}

// At 99 a bare dough falls short and nothing is paid; at 0 no pizza can fall below the level, so
// it is paid for.
INSTANTIATE_TEST_SUITE_P(Judged, PaymentTest, ::testing::Values(Payment{99, false}, Payment{0, true}));

TEST_F(ClientTest, WithNoRoomOnTheCounterACustomerWaitsToPayUntilMoneyIsTaken) {
  OpenWith([this] { judge()->settings._unacceptablePercentage = 0; });
  Client* c = WaitForCustomer(0);
  TakeOrder(c);
  // Filled before the delivery, so the customer finds no room at its first attempt to pay.
  FillTheCounter(*game->moneySpawner);  // no room for any payment
  game->SpawnDough();
  c->DeliverPizza(game->activePizza);
  ASSERT_GT(c->priceAndSatisfaction().tip, 0) << "a pizza worth paying for";
  h.StepSeconds(4);
  EXPECT_TRUE(c->gameObject()->activeSelf()) << "still present, waiting for room";
  EXPECT_FLOAT_EQ(game->paymentMoney(), 0);

  // Emptying the piles is what lets the customer go on: it pays the price it was judged at, then
  // leaves.
  game->moneySpawner->TakeAll();  // the player picks the money up
  ASSERT_TRUE(h.StepUntil([c] { return !c->gameObject()->activeSelf(); }, 3)) << "it pays and leaves";
  EXPECT_FLOAT_EQ(game->paymentMoney(), c->priceAndSatisfaction().price);
}

// Boxes carried with the finger, in the shop with its customers.
class HandOverTest : public ::testing::Test {
 protected:
  // Every ingredient unlocked before the shop opens, so that orders carry toppings.
  static bool UnlockEveryIngredient() {
    engine::PlayerPrefs::SetString(ProgressManager::INGREDIENTS_SAVE_KEY, "1111111111");
    return true;
  }
  Harness h;
  // Members are built in the order they are declared, so the unlocking happens after the harness
  // exists and before the station is made. The function returns a value only so that it can run
  // here; moving this line below the station would unlock too late.
  bool unlocked_ = UnlockEveryIngredient();
  KitchenStation station{h};
  ClientManager* clients() const { return station.game()->clientManager; }

  // Two customers come in one after the other and the player takes both their orders.
  void TakeBothOrders(Client* a, Client* b) {
    // Shortens the wait so that the second customer follows the first within the six seconds
    // allowed.
    clients()->settings.timeBetweenClients = 1;
    ASSERT_TRUE(h.StepUntil([a, b] { return a->clickable() && b->clickable(); }, 6));
    for (Client* c : {a, b}) {
      TapCustomer(h, c);
      // The second tap has to wait for the first bubble to close, because taps are refused while
      // another order is open.
      ASSERT_TRUE(h.StepUntil([c] { return c->Attended() && !c->shownBubble(); }, 4));
    }
  }
  // Cuts a pizza and carries its closed box onto C.
  void CarryABoxTo(const Client* c) {
    station.PizzaClosed();
    // The box cannot be dragged straight after it is closed; the assertion below confirms that it
    // now can.
    h.StepSeconds(0.6);
    ASSERT_TRUE(station.box()->draggable());
    const engine::Vector2 from = station.box()->transform()->position().xy();
    // Start, halfway point and the customer's body: from (0, -4) to (2, 0) the finger passes (1,
    // -2). It lets go at the last point.
    h.Drag({from, (from + BodyOf(c)) * 0.5f, BodyOf(c)}, Space::World, 0.5);
  }
};

TEST_F(HandOverTest, ABoxLetGoOverAWaitingCustomerSlidesBackUndelivered) {
  Client* waiting = clients()->GetClient(0);
  ASSERT_TRUE(h.StepUntil([waiting] { return waiting->clickable(); }, 6));
  CarryABoxTo(waiting);
  // A delivered box is gone from the station, so its still being there shows that it was not
  // accepted.
  ASSERT_TRUE(station.box()) << "not handed over";
  EXPECT_TRUE(station.box()->reseting()) << "it slides back";
  EXPECT_FALSE(waiting->Attended());
  EXPECT_EQ(station.game()->pizzasToday(), 0);
  h.StepSeconds(0.5);
  EXPECT_FALSE(station.box()->reseting());
  EXPECT_TRUE(waiting->Popped()) << "still waiting";
}

TEST_F(HandOverTest, TwoServedCustomersEachJudgeTheirBoxAgainstTheirOwnOrder) {
  Client* a = clients()->GetClient(0);
  Client* b = clients()->GetClient(1);
  TakeBothOrders(a, b);
  // With two equal orders, a box judged against the wrong one would go unnoticed.
  ASSERT_NE(a->ingredientMask().Get(), b->ingredientMask().Get()) << "two different orders";
  SatisfactionManager* judge = station.game()->satisfactionManager;
  std::vector<PizzaJudgement> judged;
  judge->OnPizzaJudged.Subscribe([&judged](const PizzaJudgement& j) { judged.push_back(j); });

  // Served in the reverse of the order in which they were taken, so judging simply by the oldest
  // order would fail.
  for (Client* c : {b, a}) {
    SCOPED_TRACE(c->name());
    CarryABoxTo(c);
    ASSERT_FALSE(station.box()) << "handed over";
    ASSERT_FALSE(judged.empty());
    // A bare pizza falls short of everything ordered, and only of that: the losses name the
    // customer's own order.
    EnumMask short_;
    // Collects the ingredients reported as short. For a bare pizza they must be exactly those this
    // customer ordered: one more or one fewer would point to another order.
    for (const Loss& loss : judged.back().losses)
      if (loss.kind == Loss::Kind::Short) short_.Set(static_cast<int>(loss.ingredient), true);
    EXPECT_EQ(short_.Get(), c->ingredientMask().Get());
    EXPECT_FLOAT_EQ(judged.back().satisfaction, c->priceAndSatisfaction().satisfaction);
    // The first customer has to be gone before the next box is made, so that the two deliveries do
    // not overlap.
    ASSERT_TRUE(h.StepUntil([c] { return !c->gameObject()->activeSelf(); }, 6));
    h.StepSeconds(1);
  }
  // One judgement for each box; a repeated event would show up here.
  ASSERT_EQ(judged.size(), 2u);
}

TEST_F(HandOverTest, TheSecondOrderTakenWhileThePaperWasBusyComesOnItOnceTheFirstIsServed) {
  Client* a = clients()->GetClient(0);
  Client* b = clients()->GetClient(1);
  TakeBothOrders(a, b);
  Order* paper = station.game()->orderManager->order;
  int shown = 0;
  // Subscribed after both orders were taken, so it counts only what is shown once the first
  // customer has been served.
  paper->OnShow.Subscribe([&shown](Order*) { ++shown; });
  CarryABoxTo(a);
  ASSERT_FALSE(station.box()) << "handed over";
  ASSERT_TRUE(h.StepUntil([a] { return !a->gameObject()->activeSelf(); }, 6));
  // The second customer has kept its order all along, although the paper was busy with the first
  // one when it was taken.
  EXPECT_TRUE(b->AwaitingPizza());
  EXPECT_TRUE(paper->IsActive()) << "the waiting customer's order is on the paper";
  ASSERT_TRUE(h.StepUntil([&shown] { return shown > 0; }, 2)) << "and it offers the dough again";
}

}  // namespace
}  // namespace forno_test
