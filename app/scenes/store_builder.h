// The store's page between days: balances, the two tabs with their lists of item cards paged
// sideways, and the continue button; built over the game scene on a canvas of its own.
#pragma once

#include "game/economy/decoration_manager.h"
#include "game/economy/store_manager.h"

namespace store_builder {

// Hands STORE its designer data and its interface, with one card per button of each list;
// DECORATIONS holds the places the decoration cards sell looks for. The page waits out of sight.
void BuildStore(Vorozedo::StoreManager* store, Vorozedo::DecorationManager* decorations);

}  // namespace store_builder
