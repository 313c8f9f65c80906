// The reader of the money's designer values (content/data/money.json): the pile places on the
// counter, what a pile holds, the note and coin values, the drops, bobs and floating texts.
// Every field is read once and checked; a bad one gets one error line and its default.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/economy/money_pile.h"
#include "game/economy/money_spawner.h"
#include "game/economy/money_text_spawner.h"

namespace money_data {

struct MoneyData {
  // Pile places on the counter, world units from the middle of the counter screen.
  std::vector<engine::Vector2> places{{-6.1f, -4.6f}, {-4.2f, -4.6f}, {4.2f, -4.6f}, {6.1f, -4.6f}};
  int notesPerPile = 4;
  int coinsPerPile = 10;
  int textPool = 6;  // floating texts at once
  Vorozedo::MoneySpawner::Settings spawner;
  Vorozedo::MoneyPile::Settings pile;
  Vorozedo::MoneyTextSpawner::Settings text;
  bool operator==(const MoneyData&) const = default;
};

// Upper bounds of the counts.
constexpr int kMostPlaces = 8, kMostNotes = 8, kMostCoins = 16, kMostTexts = 16, kMostPortions = 20;

// data/money.json.
MoneyData Read();
// The same from a file at PATH, named NAME in messages.
MoneyData ReadFile(const std::string& path, const std::string& name);

}  // namespace money_data
