// Reaching the money on the counter from a test: what the piles hold, and where to tap them.
#pragma once

#include "game/economy/money_pile.h"
#include "game/economy/money_spawner.h"

namespace forno_test {

// The money all the piles hold.
inline float MoneyOnTheCounter(const Vorozedo::MoneySpawner& spawner) {
  float sum = 0;
  for (const auto& pile : spawner._piles)
    if (pile) sum += pile->CurrentAmount;
  return sum;
}

// Fills every pile to the brim (the display only, not the accounts).
inline void FillTheCounter(Vorozedo::MoneySpawner& spawner) {
  float room = 0;
  for (const auto& pile : spawner._piles)
    if (pile) room += pile->maxAmount() - pile->CurrentAmount;
  spawner.AddMoney(room);
}

// Where a tap lands on PILE: the middle of its collider, in the world.
inline engine::Vector2 PileTapPoint(const Vorozedo::MoneyPile& pile) {
  return pile.transform()->position().xy() + pile._collider->offset;
}

}  // namespace forno_test
