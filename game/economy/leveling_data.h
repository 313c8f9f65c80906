// The reader of the levels' designer values (content/data/leveling.json): the experience table,
// the experience per review, the money gift, the panel's and the gift's timings, each checked.
#pragma once

#include <string>

#include "game/economy/level_up_gift.h"
#include "game/economy/leveling_manager.h"

namespace leveling_data {

struct Leveling {
  Vorozedo::LevelingManager::Settings levels;
  Vorozedo::LevelUpGift::Settings gift;
  bool operator==(const Leveling&) const = default;
};

// data/leveling.json.
Leveling Read();
// The same from a file at PATH, named NAME in messages.
Leveling ReadFile(const std::string& path, const std::string& name);

}  // namespace leveling_data
