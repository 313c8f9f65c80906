// The designer's values for the ingredients station, from data/ingredients.json: prices, the
// dough price, the piece rules, the spread layers' patch layouts and the drawers' look and
// feel. Read and checked; every value has a built-in default.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/core/game_types.h"

namespace ingredients_data {

constexpr size_t kIngredientCount = static_cast<size_t>(Vorozedo::IngredientType::Count);

// A ring of patches round the pizza's centre.
struct PatchRing {
  float radius = 0;  // world units from the centre
  int count = 1;
  float turn = 0;  // degrees of the first patch from the right, counter-clockwise
};

struct SpreadLayer {
  float patchRadius = 0.62f;
  float activationDistance = 0.55f;
  std::vector<PatchRing> rings{{0, 1, 0}, {0.72f, 7, 0}, {1.45f, 13, 10}, {2.15f, 19, 5}};
  int PatchCount() const;
};

struct IngredientsData {
  float doughPrice = 2;
  // Price of one piece or one spread patch, by IngredientType.
  std::array<float, kIngredientCount> prices{0.02f, 0.03f, 0.15f, 0.15f, 0.1f, 0.1f, 0.2f, 0.2f};
  int maxIngredientAmount = 100;
  // Pieces of one topping that count as "lots": cheered when reached.
  int lotsAmountMin = 8;
  float distanceToSpawnMoving = 0.6f;
  int ingredientLayerOrder = 10;
  float piecePunch = 0.15f;
  float piecePunchDuration = 0.1f;
  SpreadLayer sauce;
  SpreadLayer cheese{0.6f, 0.55f, {{0, 1, 0}, {0.72f, 7, 25}, {1.45f, 13, 0}, {2.15f, 19, 12}}};
  engine::Color lockedDrawerColor = engine::Color::FromRGB(0xD9CCBF);
  float drawerPieceDelay = 0.1f;
  float drawerPiecePunchDuration = 0.15f;
};

// The ingredient's name as the data file spells it ("Sauce", "Peperoni", ...).
const char* IngredientName(Vorozedo::IngredientType type);
// Reads and checks the file at PATH, naming it NAME in messages.
IngredientsData Read(const std::string& path, const std::string& name = "data/ingredients.json");
// data/ingredients.json in the content folder, read once.
const IngredientsData& Get();

}  // namespace ingredients_data
