// Places the money on the counter: a pile at each of the designer's places, with its notes and
// coins, and the pool of floating texts, all handed to the money spawner.
#pragma once

#include "game/economy/money_data.h"

namespace money_builder {

// The piles and texts under a root on the counter screen, given to SPAWNER with DATA's settings.
void BuildMoneyPiles(Vorozedo::MoneySpawner& spawner, const money_data::MoneyData& data);

}  // namespace money_builder
