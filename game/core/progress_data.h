// Reads the progress store's designer values, data/progress.json: the currencies of a first
// start and the order tuning by days played, each checked, with the store's own defaults.
#pragma once

#include <cstddef>
#include <string>

#include "game/core/progress_manager.h"

namespace progress_data {

// The most order-tuning steps a file may list.
inline constexpr size_t kMaxProgressSteps = 64;
// The most ingredients an order can ask for: all eight of them.
inline constexpr int kMaxOrderIngredients = 8;

Vorozedo::ProgressManager::Settings ReadProgress();
// The same from a file at PATH, named NAME in messages.
Vorozedo::ProgressManager::Settings ReadProgressFile(const std::string& path, const std::string& name);

}  // namespace progress_data
