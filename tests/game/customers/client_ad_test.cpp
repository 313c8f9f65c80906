// The advertising customer in the real game scene: it comes only when a rewarded ad is ready as
// the day opens, its offer holds the day back until answered, and only an ad watched to the end
// doubles the day's payments and pays the double as the day's ad bonus, which the counter and
// the piles show at every moment.
#include "game/customers/client_ad.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/customers/client_ad_pop_up.h"
#include "game/customers/client_manager.h"
#include "game/day/clock.h"
#include "game/economy/money_spawner.h"
#include "tests/game/core/ads_scene_fixture.h"
#include "tests/game/customers/client_ad_fixture.h"
#include "tests/game/customers/client_fixture.h"
#include "tests/game/day/day_player.h"
#include "tests/game/economy/money_fixture.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

class ClientAdTest : public AdsSceneTest {
 protected:
  // The pop-up is reached through the roster and the advertising customer through the pop-up, so
  // both need the scene to be loaded first.
  ClientAdPopUp* PopUp() const { return game->clientManager->_clientAdPopUp.get(); }
  ClientAd* Customer() const { return PopUp()->_clientAd.get(); }
  // Opens the day with a rewarded ad ready and waits for the offer to take taps.
  void OpenWithTheOffer() {
    LoadWithAds(true);
    ASSERT_TRUE(WaitForTheFrontToOpen(h));
    // The front being open is not enough, since the pop-up takes taps only somewhat later; a tap
    // sent before that would be lost.
    ASSERT_TRUE(h.StepUntil([this] { return PopUp()->clickable(); }, 5));
  }
  void TapButton(const char* name) {
    // Buttons are looked up by their object name in the scene, so renaming one there breaks the
    // tests that tap it.
    engine::GameObject* button = h.FindObject(name);
    ASSERT_NE(button, nullptr) << name;
    TapElement(button->transform());
  }
  // Both halves are needed: the clock must have started and the roster must be sending customers
  // in. Either one alone is not a running day.
  bool DayRunning() const { return game->clock->started() && game->clientManager->spawning(); }
};

TEST_F(ClientAdTest, WithoutAReadyRewardedAdTheDayStartsWithItsNormalCustomers) {
  LoadWithAds(false);
  ASSERT_TRUE(WaitForTheFrontToOpen(h));
  h.Step();
  EXPECT_TRUE(DayRunning());
  EXPECT_FALSE(Customer()->entered());
  EXPECT_FALSE(PopUp()->shown());
  EXPECT_TRUE(fake->bannerWanted) << "the banner comes with the day";
}

TEST_F(ClientAdTest, TheAdCustomerHopsToTheMiddleAndADeclineStartsTheDay) {
  OpenWithTheOffer();
  const auto& targets = game->clientManager->settings.targetPositions;
  // Integer division picks the middle entry: index 1 for two or three positions. Only the height
  // is compared below, since the hops end at this y.
  const engine::Vector3 middle = targets[targets.size() / 2];
  EXPECT_NEAR(Customer()->_customer->localPosition().y, middle.y, 1e-3f);
  EXPECT_EQ(Customer()->_clientSprite->sprite, Customer()->talkSprite);
  EXPECT_FALSE(DayRunning()) << "the day waits for the answer";

  TapButton("Offer no thanks");
  // The day does not have to start on the very frame of the tap, so up to two seconds are allowed.
  EXPECT_TRUE(h.StepUntil([this] { return DayRunning(); }, 2));
  EXPECT_FALSE(PopUp()->shown());
  EXPECT_TRUE(h.StepUntil([this] { return !Customer()->gameObject()->activeSelf(); }, 1)) << "it sank away";
  // Declining must neither show an ad nor leave the reward behind for the day's payments.
  EXPECT_EQ(fake->rewardedShows, 0);
  EXPECT_FALSE(game->clientManager->hasClientAdReward);
}

TEST_F(ClientAdTest, OnlyASandboxAdWatchedToTheEndDoublesThePaymentsAndPaysTheAdBonus) {
  LoadThroughTheMenuWithTheSandbox();
  ASSERT_TRUE(WaitForTheFrontToOpen(h));
  ASSERT_TRUE(h.StepUntil([this] { return PopUp()->clickable(); }, 5)) << "a rewarded ad was ready as the day opened";

  // The first round closes the ad early, after 1.2 seconds; the second keeps it open for 3.1
  // seconds. Only the second may give the reward, so the ad's end has to lie between the two.
  TapButton("Offer watch");
  ASSERT_TRUE(Driver::StepUntilForReal([] { return Overlay() != nullptr; }));
  h.StepSeconds(1.2);
  TapCloseOnTheAd();
  ASSERT_TRUE(Driver::StepUntilForReal([] { return Overlay() == nullptr; }));
  Driver::StepForReal(0.1);
  EXPECT_FALSE(game->clientManager->hasClientAdReward) << "closed before its end";
  // An ad closed too soon counts as no answer: the offer stays up and can be tapped again, and the
  // day is still held back.
  EXPECT_TRUE(PopUp()->shown() && PopUp()->clickable());
  EXPECT_FALSE(DayRunning());

  // The second show needs a rewarded ad that is loaded again, so the tap waits until one is
  // reported.
  ASSERT_TRUE(Driver::StepUntilForReal([this] { return ads->IsRewardedAdLoaded(); }));
  TapButton("Offer watch");
  ASSERT_TRUE(Driver::StepUntilForReal([] { return Overlay() != nullptr; }));
  h.StepSeconds(3.1);
  TapCloseOnTheAd();
  // The reward is waited for before the day is, because the day may start only once the offer has
  // been settled.
  ASSERT_TRUE(Driver::StepUntilForReal([this] { return game->clientManager->hasClientAdReward; }));
  EXPECT_TRUE(h.StepUntil([this] { return DayRunning(); }, 2));

  // Read after the day has started, so the difference below comes from this one payment.
  const float before = game->totalMoney();
  game->AddAndSpawnMoney(10, 2);  // a customer pays 10 and tips 2
  h.Step();
  // 10 + 2 makes 12, and the double puts 24 on the piles. The accounts keep 10 as payment and 2 as
  // tip and book the other 12 as ad bonus, so the total rises by the same 24.
  EXPECT_FLOAT_EQ(MoneyOnTheCounter(*game->moneySpawner), 24);
  EXPECT_FLOAT_EQ(game->paymentMoney(), 10);
  EXPECT_FLOAT_EQ(game->tipMoney(), 2);
  EXPECT_FLOAT_EQ(game->adBonusMoney(), 12);
  EXPECT_FLOAT_EQ(game->totalMoney(), before + 24) << "the shown double is paid";
}

using AdRewardDayTest = DayPlayerTest;

TEST_F(AdRewardDayTest, AtEveryFrameOfADoubledDayTheCounterAndThePilesHoldTheAccounts) {
  OpenShop(2);                                      // the rolls upgrade: a short shaping
  // Sets the reward directly, without an ad, and before the first customer pays, so that this
  // payment is already doubled.
  game->clientManager->SetHasCliendAdReward(true);  // the advertising customer's ad was watched
  const float opening = game->totalMoney();
  // Added before the serving, so its check at the end of each frame covers the payment, the
  // pick-up and any spending in between.
  AccountsWatch* watch = game->gameObject()->AddComponent<AccountsWatch>();

  const PizzaJudgement paid = ServeTheFirstCustomer();
  ASSERT_GT(paid.price, 0);
  // Price and tip are both doubled: with a price of 10 and a tip of 2, 24 lands on the counter and
  // 12 of it is the ad bonus.
  const float doubled = 2 * (paid.price + paid.tip);
  EXPECT_FLOAT_EQ(MoneyOnTheCounter(*game->moneySpawner), doubled) << "the payment lands twice on the counter";
  EXPECT_FLOAT_EQ(game->adBonusMoney(), paid.price + paid.tip);
  PickUpThePiles();

  // Whatever was spent while the pizza was made comes off the day's gain, so the check holds with
  // or without purchases.
  const float day = doubled - game->moneySpent();
  EXPECT_FLOAT_EQ(game->visualMoney(), opening + day) << "the counter keeps what the player picked up";
  EXPECT_FLOAT_EQ(game->totalMoney(), opening + day);
  // Guards the next check: a watch that never ran would also report no mismatch.
  EXPECT_GT(watch->frames(), 600) << "sampled over the whole serving";
  EXPECT_EQ(watch->firstMismatch(), "");
}

using DoubledPaymentTest = ClientTest;

TEST_F(DoubledPaymentTest, ACustomerWaitsForRoomForItsDoubledPriceAndTheWholeDoubleIsPaid) {
  // With the level at 0 even a bare dough is acceptable, so the customer is sure to want to pay.
  OpenWith([this] { judge()->settings._unacceptablePercentage = 0; });
  clients()->SetHasCliendAdReward(true);
  Client* c = WaitForCustomer(0);
  TakeOrder(c);
  MoneySpawner* spawner = game->moneySpawner;
  // As the pizza is judged, the counter fills up to leave room for its price once, not twice.
  float price = 0, tip = 0;
  // The handler runs inside DeliverPizza, as the price is checked right after that call without a
  // step. The counter is therefore filled before the customer tries to pay.
  judge()->OnPizzaJudged.Subscribe([spawner, &price, &tip](const PizzaJudgement& paid) {
    price = paid.price;
    tip = paid.tip;
    float room = 0;
    for (const auto& pile : spawner->_piles) room += pile->maxAmount() - pile->CurrentAmount;
    // With room for 100 and a price of 10, 90 is added and 10 stays free, while the doubled price
    // needs 20.
    spawner->AddMoney(room - paid.price);
  });
  game->SpawnDough();
  c->DeliverPizza(game->activePizza);
  ASSERT_GT(price, 0) << "a pizza worth paying for";
  h.StepSeconds(4);
  EXPECT_TRUE(c->gameObject()->activeSelf()) << "still waiting for room for the doubled price";
  EXPECT_FLOAT_EQ(game->paymentMoney(), 0);

  float taken = 0;
  // Adds up what the taps take off the piles, so the final check can tell money picked up from
  // money that was never paid.
  spawner->OnMoneyTaken.Subscribe([&taken](float amount) { taken += amount; });
  const float before = MoneyOnTheCounter(*spawner);
  const float accounts = game->totalMoney();
  // Each round taps one pile that is active and has its collider on, then gives the customer time
  // to notice the room. It ends at the payment, or after 20 taps if none comes.
  for (int taps = 0; game->paymentMoney() == 0 && taps < 20; ++taps) {
    for (const auto& pile : spawner->_piles)
      if (pile->gameObject()->activeSelf() && pile->_collider->enabled()) {
        h.Tap(PileTapPoint(*pile), Space::World);
        break;
      }
    h.StepSeconds(0.3);
  }
  ASSERT_FLOAT_EQ(game->paymentMoney(), price) << "it pays once there is room";
  // A lower bound, since the tip may lie on the piles too. With 90 before, 30 taken and a price of
  // 10, at least 80 must be there.
  EXPECT_GE(MoneyOnTheCounter(*spawner), before - taken + 2 * price - 1e-3f) << "the doubled price is on the piles";
  // Picking money up moves it from the piles to the counter display without changing the total, so
  // the total grows by the doubled payment alone.
  EXPECT_FLOAT_EQ(game->totalMoney(), accounts + 2 * (price + tip)) << "and the whole double is in the accounts";
}

}  // namespace
}  // namespace forno_test
