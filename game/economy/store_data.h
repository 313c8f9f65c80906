// Reads the store's designer data, content/data/store.json: the two tabs' button lists with
// their price tags (price, currency, text keys, picture), the slide time and the tab colours.
#pragma once

#include <string>
#include <vector>

#include "game/economy/store_manager.h"

namespace store_data {

constexpr const char* kFile = "data/store.json";
// Buttons on one tab.
constexpr size_t kMostButtons = 40;
// An upgrade level is stored as one digit.
constexpr size_t kMostLevels = 10;
// No price reaches this.
constexpr int kDearest = 100000;

Vorozedo::StoreManager::Settings Read();
Vorozedo::StoreManager::Settings ReadFile(const std::string& path, const std::string& name);

// The names designers and the analytics write.
const char* IngredientName(Vorozedo::IngredientType type);
const char* UpgradeName(Vorozedo::UpgradeType type);

}  // namespace store_data
