// A day in the real game scene played the way a player does, with real pointer events only:
// serving the first customer, picking its money up, the summary, the store and the next day.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "game/customers/client.h"
#include "game/customers/client_manager.h"
#include "game/day/clock.h"
#include "game/day/day_glosary.h"
#include "game/economy/level_up_gift.h"
#include "game/economy/store_manager.h"
#include "game/hud/play_again_button.h"
#include "services/remote_config_manager.h"
#include "shell/pop_up_rate.h"
#include "tests/game/customers/client_fixture.h"
#include "tests/game/economy/money_fixture.h"
#include "tests/game/pizza/pizza_road.h"
#include "tests/game/tutorial/narrative_fixture.h"

namespace forno_test {

// The steps of a day as a player takes them, each with real pointer events only.
class DayPlayerTest : public PizzaRoadTest {
 protected:
  // Sets a day of SECONDS once the remote day length, which arrives on its own thread, is in,
  // so that a late answer cannot set the length back.
  void ShortenTheDay(float seconds) {
    ASSERT_TRUE(Driver::StepUntilForReal(
        [] { return RemoteConfigManager::Instance() && RemoteConfigManager::Instance()->isRemoteReady_; }));
    game->clock->SetDayTime(seconds);
  }
  // Serves the first customer what it ordered and hands the box over; what it paid. On a
  // scripted day the scene's lines are tapped away first.
  Vorozedo::PizzaJudgement ServeTheFirstCustomer() {
    Vorozedo::Client* customer = WaitForAnOrderTaker(h, game, 30);
    if (!customer) {
      ADD_FAILURE() << "nobody takes taps";
      return {};
    }
    TapCustomer(h, customer);
    EXPECT_TRUE(h.StepUntil([customer] { return !customer->shownBubble(); }, 4));
    return ServeItsOrder(customer);
  }
  // Taps the piles on the counter until none is left.
  void PickUpThePiles() {
    for (int taps = 0; game->moneySpawner->IsMoneySpawned() && taps < 40; ++taps) {
      for (const auto& pile : game->moneySpawner->_piles)
        if (pile->gameObject()->activeSelf() && pile->_collider->enabled()) {
          h.Tap(PileTapPoint(*pile), Space::World);
          break;
        }
      h.StepSeconds(0.3);
    }
    EXPECT_FALSE(game->moneySpawner->IsMoneySpawned()) << "every pile picked up";
  }
  // Waits for the clock to run out and the summary to show its figures.
  Vorozedo::DayGlosary* WaitForTheSummary() {
    Vorozedo::DayGlosary* summary = game->daySummary;
    EXPECT_TRUE(h.StepUntil([summary] { return summary->figuresIn() && summary->_group->interactable; },
                            game->clock->TimeLeft() + 15));
    h.StepSeconds(2);
    return summary;
  }
  // From the summary's continue, through the level panel (tapping a level-up's gift) and a
  // rating prompt, into the store, ready for taps.
  void GoOnToTheStore(Vorozedo::DayGlosary* summary) {
    TapElement(summary->_continueButton);
    TapElement(summary->_continueButton);
    auto* gift = h.Find<Vorozedo::LevelUpGift>();
    ASSERT_TRUE(h.StepUntil(
        [this, gift] {
          return game->storeManager->isOpen() || game->ratePopUp->shown || (gift && gift->readyToBeOpened());
        },
        20));
    if (gift && gift->readyToBeOpened()) TapElement(gift->_box);
    ASSERT_TRUE(h.StepUntil([this] { return game->storeManager->isOpen() || game->ratePopUp->shown; }, 10));
    if (game->ratePopUp->shown) game->ratePopUp->Back();
    ASSERT_TRUE(h.StepUntil([this] { return game->storeManager->_group->interactable; }, 3));
  }
  // The store's continue, then the next day's button; waits for the next day's door to open.
  void PlayTheNextDay() {
    TapElement(game->storeManager->_nextButton);
    auto* nextDay = h.Find<Vorozedo::PlayAgainButton>();
    ASSERT_TRUE(h.StepUntil([nextDay] { return nextDay->_button->transform()->localScale().x == 1; }, 2));
    TapElement(nextDay->_button);
    ASSERT_TRUE(h.StepUntil(
        [] {
          Vorozedo::GameManager* next = Vorozedo::GameManager::Instance();
          return next && next->daySummary && !next->daySummary->figuresIn() && next->doorOpening &&
                 next->doorOpening->opened();
        },
        10));
    game = Vorozedo::GameManager::Instance();
  }
};

}  // namespace forno_test
