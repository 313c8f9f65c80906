// The tutorials after the first pizza, in the real game scene with real pointer events: the
// store's first affordable upgrade, the first burn alarm and the first money on the counter;
// each runs once and its bit outlives a restart.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "game/core/progress_manager.h"
#include "game/ovens/fuelle.h"
#include "game/ovens/oven_selector.h"
#include "game/ovens/stone_oven.h"
#include "game/pizza/pizza.h"
#include "game/tutorial/hand_movements.h"
#include "game/tutorial/oven_fade.h"
#include "game/tutorial/tutorial_hand.h"
#include "tests/game/economy/money_fixture.h"
#include "tests/game/economy/store_fixture.h"

namespace forno_test {
namespace {

using namespace Vorozedo;
using Kind = HandGesture::Kind;

// Gives a tutorial's place in the stored mask: a type whose enum value is 2 has the bit 1 << 2 =
// 4, so the masks expected below are bits joined with |.
int Bit(TutorialType t) { return 1 << static_cast<int>(t); }

// The accessors go through game at each call, so they follow the scene that Restart or Fresh puts
// in place of the last; a pointer kept by a test would not.
class LaterTutorialTest : public StoreTest {
 protected:
  TutorialManager* tutorial() const { return game->tutorialManager().get(); }
  // Dereferences the manager, so it is only for scenes that have one; with every tutorial done
  // tutorialManager() is null.
  TutorialHandUI* ui() const { return tutorial()->uiHand; }
  // The gesture alone is not enough: a hand less than half faded in does not count as shown.
  bool UIHandShown() const { return ui()->gesture.kind == Kind::Tap && ui()->alpha() > 0.5f; }
  // The mask the store holds once the app has quit.
  int StoredMask() {
    // This ends the running app, so a test calls it after its last look at the scene and goes on
    // only through Restart or Fresh.
    h.Quit();
    std::ifstream file(h.PrefsPath());
    // A key that was not stored reads as 0, no tutorial done, while a missing or broken file makes
    // parse throw and the test fail.
    return nlohmann::json::parse(file).value(TutorialManager::PP_tutorialType, 0);
  }
  // The active upgrade, not completed, of lowest price within MONEY (the earlier on a tie).
  StoreButton* CheapestWithin(float money) const {
    StoreButton* best = nullptr;
    // The strict < keeps the earlier of two equal prices: of 100, 80 and 80 the second card wins.
    // Cards that are switched off are skipped even if they would be cheaper.
    for (const auto& b : store->_upgradeButtons)
      if (b->gameObject()->activeSelf() && !b->isCompleted() && static_cast<float>(b->CurrentPrice()) <= money &&
          (!best || b->CurrentPrice() < best->CurrentPrice()))
        best = b;
    return best;
  }
};

TEST_F(LaterTutorialTest, TheStorePointsAtTheCheapestAffordableUpgradeThenTheWayOutAndOnlyOnce) {
  OpenStore({.money = 500});
  StoreButton* cheapest = CheapestWithin(500);
  ASSERT_NE(cheapest, nullptr);
  // Read before the purchase, so the sum checked later does not depend on what the button asks
  // once it has been bought.
  const int price = cheapest->CurrentPrice();
  // The hand shows the way: the upgrades tab, the page, the card's buy button.
  int taps = 0;
  // The change in money is what ends the loop; the limit of six stops a hand that never leads to a
  // purchase from looping for ever.
  for (; taps < 6 && ProgressManager::Instance()->Money() == 500; ++taps) {
    ASSERT_TRUE(h.StepUntil([this] { return UIHandShown(); }, 3)) << "the hand points on the first affordable visit";
    // The first tap goes to the tab, so the card's button is compared only from the second one on.
    if (store->upgradesShown() && taps > 0) {
      EXPECT_NEAR(engine::Vector2::Distance(ui()->gesture.points[0], Driver::CentreOf(cheapest->_buyButton)), 0, 1);
    }
    // Taps where the hand points and not on a button the test knows, so a hand that points at the
    // wrong place makes the test fail.
    h.Tap(ui()->gesture.points[0], Space::Canvas);
    h.Step();
  }
  EXPECT_EQ(taps, 2) << "from the items tab: the upgrades tab, then the card on the first page";
  EXPECT_FLOAT_EQ(ProgressManager::Instance()->Money(), 500.0f - static_cast<float>(price)) << "the cheapest is bought";
  // Waits for the exact point as well, because the hand may still be up over the card just bought
  // and UIHandShown alone would accept that.
  ASSERT_TRUE(h.StepUntil(
      [this] { return UIHandShown() && ui()->gesture.points[0] == Driver::CentreOf(store->_nextButton); }, 3))
      << "then the way out is pointed at";
  // Buying is not the end of this tutorial: its bit comes with the tap on the way out.
  EXPECT_FALSE(tutorial()->IsTutorialDone(TutorialType::upgrades));

  h.Tap(ui()->gesture.points[0], Space::Canvas);
  h.Step();
  EXPECT_TRUE(tutorial()->IsTutorialDone(TutorialType::upgrades));
  ASSERT_TRUE(h.StepUntil([this] { return ui()->alpha() == 0; }, 1));
  EXPECT_EQ(ui()->transform()->localScale().x, 1) << "set straight after its mirrored point";
  // Comparing the whole mask also shows that no other tutorial was marked on the way.
  EXPECT_EQ(StoredMask(), Bit(TutorialType::makePizza) | Bit(TutorialType::upgrades));

  // Another visit, after a restart, with money enough again: no hand.
  Restart();
  OpenStore({.money = 500});
  h.StepSeconds(3);
  EXPECT_EQ(ui()->gesture.kind, Kind::None);
  EXPECT_FALSE(store->upgradesShown());
  EXPECT_FALSE(tutorial()->_storeSwipe->activeSelf()) << "the store tutorial is over";
}

TEST_F(LaterTutorialTest, AVisitThatCannotBuyAnUpgradeShowsNothingAndTheNextOneThatCanDoes) {
  struct Case {
    const char* name;
    Stored stored;
  };
  // The second case has the same 500 that brings the hand out in the test above and still gets
  // none, so money is not the only condition.
  for (const Case& c : {Case{"too poor", {.money = 0}}, Case{"the day after the first", {.money = 500, .days = 1}}}) {
    SCOPED_TRACE(c.name);
    OpenStore(c.stored);
    h.StepSeconds(3);
    EXPECT_EQ(ui()->gesture.kind, Kind::None);
    EXPECT_FALSE(tutorial()->IsTutorialDone(TutorialType::upgrades));
    // Instead, a hand swipes the list, which goes on past its first page, until a page is turned.
    ASSERT_TRUE(tutorial()->_storeSwipe);
    EXPECT_TRUE(tutorial()->_storeSwipe->activeInHierarchy());
    TapElement(store->_nextPageButton);
    h.Step();
    // Turning the page empties the reference itself, whereas a scene started with the upgrades
    // tutorial done keeps the object, switched off. Code that reads _storeSwipe has to cope with
    // both.
    EXPECT_FALSE(tutorial()->_storeSwipe) << "gone with the page turned";
    Fresh();
  }
  // Too poor on one visit, rich on the next in the same scene.
  OpenStore({.money = 0});
  store->JumpOut();
  h.StepSeconds(1);
  // The money arrives between the two visits, so the hand can only come if JumpIn looks at the
  // purse again.
  ProgressManager::Instance()->AddCurrency(500, CurrencyType::MONEY);
  store->JumpIn();
  EXPECT_TRUE(h.StepUntil([this] { return UIHandShown(); }, 3));
}

TEST_F(LaterTutorialTest, AStoreWithEveryUpgradeBoughtMarksTheUpgradesTutorialDoneWithoutAHand) {
  engine::PlayerPrefs::SetString(ProgressManager::UPGRADES_SAVE_KEY, "99999");  // every upgrade at its top
  OpenStore({.money = 500});
  // Proves that the stored string really completed the cards in use; without this the check of the
  // bit could pass for another reason.
  for (const auto& button : store->_upgradeButtons)
    if (button->gameObject()->activeSelf()) { ASSERT_TRUE(button->isCompleted()); }
  // Checked before any further time is stepped: opening the store is enough to set the bit.
  EXPECT_TRUE(tutorial()->IsTutorialDone(TutorialType::upgrades));
  h.StepSeconds(2);
  EXPECT_EQ(ui()->gesture.kind, Kind::None);
}

class BurnTutorialTest : public LaterTutorialTest {
 protected:
  // A shaped pizza dragged into the stone oven, left there until its alarm rings.
  void LeaveAPizzaToBurn() {
    LoadAndOpen();
    pizza = ShapedPizzaAtTheOvens();
    ASSERT_NE(pizza, nullptr);
    // Taken before the drag moves the pizza; the way out of the oven ends at this same spot.
    table = pizza->transform()->position().xy();
    oven = static_cast<StoneOven*>(game->ovenSelector->GetOven(OvenType::stone, 0));
    h.Drag({table, oven->_coll->transform()->position().xy() + oven->_coll->offset}, Space::World, 0.3);
    // A drop that missed the oven fails here within a second instead of after the long wait for
    // the alarm.
    ASSERT_TRUE(h.StepUntil([this] { return oven->pizzaInside != nullptr; }, 1));
    ASSERT_TRUE(h.StepUntil([this] { return oven->alarm(); }, 40));
  }
  OvenFade* veil() const { return tutorial()->_stoneOvenFade; }

  // Both pointers belong to the loaded scene and are good only until the next Fresh;
  // LeaveAPizzaToBurn sets them again.
  StoneOven* oven = nullptr;
  Pizza* pizza = nullptr;
  engine::Vector2 table{};
};

TEST_F(BurnTutorialTest, TheFirstAlarmVeilsTheKitchenRoundTheOvenUntilThePizzaIsOutOrFiveSecondsPass) {
  for (const bool takeItOut : {false, true}) {
    SCOPED_TRACE(takeItOut ? "taken out" : "left in");
    LeaveAPizzaToBurn();
    h.StepSeconds(0.5);
    ASSERT_TRUE(veil()->gameObject()->activeSelf());
    EXPECT_TRUE(veil()->shown());
    EXPECT_FALSE(oven->fuelle->isFuelleActive()) << "no blowing while the veil is up";
    auto* pull = veil()->_hand.get();
    EXPECT_TRUE(pull->gameObject()->activeInHierarchy());
    EXPECT_NEAR(engine::Vector2::Distance(pull->pos0().xy(), oven->ovenPivot->position().xy()), 0, 0.01f)
        << "the hand grips the pizza";
    if (takeItOut) {
      h.Drag({oven->ovenPivot->position().xy(), table}, Space::World, 0.3);
      h.StepSeconds(0.5);
    } else {
      // With the half second above this is 4.5 seconds after the alarm, just inside the five; one
      // more second makes 5.5, just past them.
      h.StepSeconds(4);
      EXPECT_TRUE(veil()->shown()) << "up to five seconds";
      h.StepSeconds(1);
    }
    EXPECT_FALSE(veil()->shown());
    // Left in, the pizza is still in the oven when the veil goes, so the veil's end does not
    // depend on the pizza's rescue.
    EXPECT_EQ(oven->pizzaInside == nullptr, takeItOut);
    EXPECT_TRUE(tutorial()->IsTutorialDone(TutorialType::ovenBurn));
    // shown() turns false first and the object is switched off up to a second later, so the two
    // are checked apart.
    ASSERT_TRUE(h.StepUntil([this] { return !veil()->gameObject()->activeSelf(); }, 1));
    EXPECT_EQ(StoredMask(), Bit(TutorialType::makePizza) | Bit(TutorialType::ovenBurn));
    Fresh();
  }
}

TEST_F(LaterTutorialTest, TheFirstMoneyOnTheCounterIsPointedAtUntilThePlayerTakesSome) {
  LoadAndOpen();
  engine::GameObject* hand = tutorial()->_moneyHand;
  EXPECT_FALSE(hand->activeSelf());
  game->AddAndSpawnMoney(12, 3);  // a customer's payment and tip
  h.StepSeconds(1.5);             // the pictures land
  ASSERT_FALSE(game->moneySpawner->pilesInUse().empty());
  MoneyPile* first = game->moneySpawner->pilesInUse().front();
  ASSERT_TRUE(hand->activeSelf());
  EXPECT_NE(hand->GetComponent<TapHandMovement>(), nullptr);
  EXPECT_NEAR(engine::Vector2::Distance(hand->transform()->position().xy(), PileTapPoint(*first)), 0, 1)
      << "tapping on the first pile";

  h.Tap(PileTapPoint(*first), Space::World);
  h.Step();
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_TRUE(tutorial()->IsTutorialDone(TutorialType::takeMoney));
  // The same payment and the same wait that brought the hand out the first time, so only the
  // stored bit can keep it away.
  game->AddAndSpawnMoney(12, 3);
  h.StepSeconds(1.5);
  EXPECT_FALSE(hand->activeSelf()) << "once only";
  EXPECT_EQ(StoredMask(), Bit(TutorialType::makePizza) | Bit(TutorialType::takeMoney));
}

TEST_F(LaterTutorialTest, TheClosingShopSweepingTheCounterIsNotThePlayerCollecting) {
  LoadAndOpen();
  engine::GameObject* hand = tutorial()->_moneyHand;
  game->AddAndSpawnMoney(12, 3);
  h.StepSeconds(1.5);
  ASSERT_TRUE(hand->activeSelf());
  game->TryClose();  // the day's end: the customers are sent away, then the counter is swept
  ASSERT_TRUE(h.StepUntil([this] { return !game->moneySpawner->IsMoneySpawned(); }, 30));
  EXPECT_FALSE(hand->activeSelf()) << "no pile left to point at";
  // Hiding the hand and finishing the tutorial are separate steps: an empty counter does the
  // first, only the player's own tap the second.
  EXPECT_FALSE(tutorial()->IsTutorialDone(TutorialType::takeMoney)) << "the next paid day points again";
}

TEST_F(LaterTutorialTest, AStoredMaskWithEveryTutorialDoneMakesNoTutorialManager) {
  // 15 is binary 1111, the bits 0 to 3. It has to be stored before the scene loads, since the game
  // decides then whether to make a manager.
  engine::PlayerPrefs::SetInt(TutorialManager::PP_tutorialType, 15);
  LoadAndOpen();
  EXPECT_EQ(game->tutorialManager(), nullptr);
  EXPECT_EQ(h.Find<TutorialManager>(), nullptr);
  // With no manager to ask, the game has to give this answer itself, so callers should ask the
  // game and not the manager.
  EXPECT_TRUE(game->IsTutorialDone(TutorialType::upgrades));
  EXPECT_TRUE(game->screenManager->subscribed());
}

}  // namespace
}  // namespace forno_test
