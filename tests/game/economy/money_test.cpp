// The money on the counter, played with taps in the real game scene: piles show payments,
// taps move exactly what they show onto the counter display and never touch the accounts,
// and a payment only waits for room by its price.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/event_system.h"
#include "engine/text/world_text.h"
#include "game/core/game_manager.h"
#include "game/economy/money_pile.h"
#include "game/economy/money_spawner.h"
#include "game/economy/money_text_spawner.h"
#include "tests/game/core/game_scene_fixture.h"
#include "tests/game/economy/money_fixture.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

// Plays payments and pointer taps in the game scene and compares three amounts: what the piles
// hold, what the counter display shows, and what the accounts total. A payment raises the accounts
// at once and fills the piles, while the display follows only as piles are tapped. The helpers
// pay, find a pile that can be tapped, tap it, and read the amount from the text that floats up,
// so the tests can check each tap against what the player sees.
class MoneyTest : public GameSceneTest {
 protected:
  MoneySpawner& spawner() { return *game->moneySpawner; }
  float Room() {
    float room = 0;
    for (auto& pile : spawner()._piles) room += pile->maxAmount() - pile->CurrentAmount;
    return room;
  }
  // Pays and lets the piles appear and their pictures land.
  void Pay(float price, float tip) {
    game->AddAndSpawnMoney(price, tip);
    h.StepSeconds(1.5);
  }
  // Taps a shown pile once with a real pointer; the amount its floating text shows.
  float TapPile(MoneyPile& pile) {
    // Several texts can be up at once, so the new one is found by comparing the shown texts before
    // and after the tap. The first character of a text is not part of the number and is cut off
    // before parsing.
    const std::vector<engine::WorldText*> before = ShownTexts();
    h.Tap(PileTapPoint(pile), Space::World);
    for (engine::WorldText* text : ShownTexts())
      if (std::find(before.begin(), before.end(), text) == before.end()) return std::stof(text->text().substr(1));
    {
      // Runs only when no new text appeared, to put the object under the tap point into the
      // failure message.
      const auto hit = engine::EventSystem::Raycast(Harness::ToScreen(PileTapPoint(pile), Space::World));
      ADD_FAILURE() << "no text floated up; hit " << (hit.object ? hit.object->name : "nothing") << " at "
                    << PileTapPoint(pile).x << "," << PileTapPoint(pile).y;
    }
    // ADD_FAILURE does not leave the function, so the caller goes on with an amount of zero.
    return 0;
  }
  std::vector<engine::WorldText*> ShownTexts() {
    std::vector<engine::WorldText*> shown;
    for (auto& text : spawner()._moneyTextSpawner->_textPool)
      if (text->gameObject()->activeInHierarchy()) shown.push_back(text.get());
    return shown;
  }
  MoneyPile* AShownPile() {
    // Both conditions are needed for a pile that a tap can reach; the null result when none is
    // left is what ends the collecting loop.
    for (auto& pile : spawner()._piles)
      if (pile->gameObject()->activeSelf() && pile->_collider->enabled()) return pile.get();
    return nullptr;
  }
};

TEST_F(MoneyTest, TapsMoveExactlyWhatTheyShowOntoTheCounterAndNeverTouchTheAccounts) {
  LoadAndOpen();
  Pay(17.5f, 4.25f);
  EXPECT_FLOAT_EQ(MoneyOnTheCounter(spawner()), 21.75f);
  EXPECT_FLOAT_EQ(game->visualMoney(), 50) << "the display waits for the money to be picked up";
  const float total = game->totalMoney();
  // The opening 50 plus the price 17.5 and the tip 4.25.
  EXPECT_FLOAT_EQ(total, 71.75f);

  float collected = 0;  // what the texts showed
  int taps = 0;
  while (MoneyPile* pile = AShownPile()) {
    // Ends the test instead of looping forever if taps stop emptying the piles.
    ASSERT_LT(++taps, 40);
    const float display = game->visualMoney();
    const float shown = TapPile(*pile);
    // A text rounded to the cent can be off by half a cent, so the display is compared with that
    // tolerance.
    EXPECT_NEAR(game->visualMoney() - display, shown, 0.005f) << "tap " << taps;
    collected += shown;
    EXPECT_FLOAT_EQ(game->totalMoney(), total);
    EXPECT_FLOAT_EQ(game->paymentMoney(), 17.5f);
    EXPECT_FLOAT_EQ(game->tipMoney(), 4.25f);
    h.StepSeconds(0.2);
  }
  // The rounding errors add up, so the tolerance grows with the taps: ten taps allow 0.05.
  EXPECT_NEAR(collected, 21.75f, 0.005f * static_cast<float>(taps)) << "each text rounds to the cent";
  EXPECT_NEAR(game->visualMoney(), total, 0.001f) << "the fractions come with the last pictures";
  h.StepSeconds(1);
  EXPECT_FALSE(spawner().IsMoneySpawned());
  EXPECT_FLOAT_EQ(game->visualMoney(), total) << "an empty counter shows the accounts again";
}

TEST_F(MoneyTest, APriceLargerThanTheFreeRoomWaitsAndFitsOnceAPileIsTapped) {
  LoadAndOpen();
  // Fill every pile but a little room.
  Pay(Room() - 3, 0);
  // The payment left 3 free, so 2.9 fits and 3.5 does not.
  EXPECT_TRUE(spawner().FitsMoney(2.9f));
  EXPECT_FALSE(spawner().FitsMoney(3.5f)) << "a price larger than the room";

  float heard = 0;
  spawner().OnMoneyTaken.Subscribe([&heard](float amount) { heard += amount; });
  const float shown = TapPile(*AShownPile());
  EXPECT_FLOAT_EQ(heard, shown) << "a waiting customer hears of every collection";
  // The tap freed what its text showed, so the room is now about 3 plus that amount.
  EXPECT_TRUE(spawner().FitsMoney(2.9f + shown));
}

TEST_F(MoneyTest, WhatDoesNotFitIsNotShownButStaysInTheAccounts) {
  LoadAndOpen();
  const float room = Room();
  Pay(room - 2, 10);  // the price fits, most of the tip does not
  EXPECT_FLOAT_EQ(MoneyOnTheCounter(spawner()), room);
  EXPECT_FALSE(spawner().FitsMoney(0.5f));
  // Of the tip of 10 only 2 found room, yet the accounts take it whole: 50 + (room - 2) + 10.
  EXPECT_FLOAT_EQ(game->totalMoney(), 50 + room + 8);

  spawner().TakeAll();
  h.StepSeconds(1);
  // This includes the 8 of the tip that no pile ever showed.
  EXPECT_FLOAT_EQ(game->visualMoney(), game->totalMoney()) << "the display is set back to the accounts";
}

TEST_F(MoneyTest, APileShowsNotesThenCoinsAndPaysItsFractionsWithTheLastPicture) {
  LoadAndOpen();
  MoneyPile& pile = *spawner()._piles[0];
  ASSERT_FLOAT_EQ(pile.maxAmount(), 30) << "the shipped piles hold 4 notes of 5 and 10 coins of 1";
  struct Case {
    float amount;
    int notes, coins;
  };
  // 12.5 shows two notes and two coins, with 0.5 left that has no picture; 0.5 alone shows nothing
  // at all.
  for (const Case c : {Case{12.5f, 2, 2}, Case{0.5f, 0, 0}, Case{30, 4, 10}, Case{7, 1, 2}}) {
    SCOPED_TRACE(c.amount);
    // One pile serves all the cases, so it is reset first; otherwise the amount of the case before
    // would count too.
    pile.Set();
    pile.Add(c.amount);
    EXPECT_EQ(pile.shownBills(), c.notes);
    EXPECT_EQ(pile.shownCoins(), c.coins);
    EXPECT_FLOAT_EQ(pile.CurrentAmount, c.amount);
    float paid = 0;
    while (pile.shownPictures() > 0) paid += pile.Take();
    // For 0.5 there is no picture to take, so nothing is paid and the whole amount stays in the
    // pile; the sum must hold there as well.
    EXPECT_FLOAT_EQ(paid + pile.CurrentAmount, c.amount);
  }
}

TEST_F(MoneyTest, ATapTakesHalfOfWhatAPileShowsAndAtLeastOnePicture) {
  LoadAndOpen();
  MoneyPile* pile = spawner()._piles[0].get();
  // 4 notes and 3 coins.
  pile->Set();
  // The money goes straight into the pile, not through the spawner, so the test itself makes the
  // pile active before tapping.
  pile->gameObject()->SetActive(true);
  pile->Add(23);
  h.StepSeconds(1);
  ASSERT_EQ(pile->shownPictures(), 7);
  TapPile(*pile);
  // Half of 7 rounds down to 3, which leaves 4.
  EXPECT_EQ(pile->shownPictures(), 4);
  h.StepSeconds(0.6);
  TapPile(*pile);
  TapPile(*pile);
  // The two taps take 2 and then 1 picture, from 4 to 2 to 1.
  EXPECT_EQ(pile->shownPictures(), 1);
  TapPile(*pile);
  // Half of a single picture would round down to none; the minimum of one lets the pile empty.
  EXPECT_EQ(pile->shownPictures(), 0);
}

}  // namespace
}  // namespace forno_test
