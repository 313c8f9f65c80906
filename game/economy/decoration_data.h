// Reads the decoration places and their looks from content/data/decorations.json.
#pragma once

#include <string>
#include <vector>

#include "game/economy/decoration_item_data.h"

namespace decoration_data {

constexpr const char* kFile = "data/decorations.json";
// Looks of one place: the selected one is stored as two digits.
constexpr size_t kMostLooks = 10;

std::vector<Vorozedo::DecorationItemData> Read();
std::vector<Vorozedo::DecorationItemData> ReadFile(const std::string& path, const std::string& name);

}  // namespace decoration_data
