// Builds the level panel shown after closing - the level badge, the experience bar with its
// shine and flame - and the level-up gift, over the shop front; hands the level system its
// designer values and parts, and the review spawner the panel its cards fly to.
#pragma once

#include "game/customers/pop_reviews_spawner.h"
#include "game/economy/leveling_manager.h"

namespace level_panel_builder {

// Canvas units from the screen's middle: the panel's middle on screen and off it (above the
// top of the tallest screen the game fits).
constexpr float kInScreenY = 560, kOutScreenY = 1500;

// The panel and the gift, hidden until the day's end, wired to LEVELING; SPAWNER's cards fly
// onto the panel and report to LEVELING. Call before LEVELING's object is activated.
void BuildLevelPanel(Vorozedo::LevelingManager& leveling, Vorozedo::PopReviewsSpawner& spawner);

}  // namespace level_panel_builder
