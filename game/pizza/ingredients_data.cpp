#include "game/pizza/ingredients_data.h"

#include "engine/data/content.h"
#include "engine/data/data_file.h"

namespace ingredients_data {

namespace {

using engine::DataFile;

constexpr size_t kIngredientCount = Vorozedo::IngredientManager::kIngredientCount;
// Money: no portion nor dough costs more.
constexpr float kDearest = 1000;
// Pieces on one pizza, and patches in one ring: each is an object of the scene.
constexpr int kMostPieces = 1000;
constexpr int kMostPatches = 200;
constexpr size_t kMostRings = 16;
// Drawing orders within the pizza's sorting layer.
constexpr int kMostOrder = 1000;
// World units: the pizza is about three from its centre to its rim.
constexpr float kReach = 7.5f;

Vorozedo::PizzaSpreadable::Settings ReadLayer(const DataFile& file, Vorozedo::PizzaSpreadable::Settings s) {
  s.activationDistance = file.InRange("activationDistance", 0.0f, kReach, s.activationDistance);
  s.patchRadius = file.InRange("patchRadius", 0.0f, kReach, s.patchRadius);
  const std::vector<DataFile> rings = file.Objects("rings");
  if (rings.size() > kMostRings) {
    file.Complain("rings", "has more than " + std::to_string(kMostRings) + " rings");
    return s;
  }
  std::vector<Vorozedo::PizzaSpreadable::PatchRing> read;
  for (const DataFile& ring : rings) {
    // A refused value falls back to the built-in ring in the same place.
    Vorozedo::PizzaSpreadable::PatchRing r =
        read.size() < s.rings.size() ? s.rings[read.size()] : Vorozedo::PizzaSpreadable::PatchRing{};
    r.radius = ring.InRange("radius", 0.0f, kReach, r.radius);
    r.count = ring.InRange("count", 1, kMostPatches, r.count);
    r.turn = ring.InRange("turn", -360.0f, 360.0f, r.turn);
    read.push_back(r);
  }
  if (!read.empty()) s.rings = std::move(read);
  return s;
}

}  // namespace

const char* IngredientName(Vorozedo::IngredientType type) {
  static constexpr const char* kNames[kIngredientCount] = {"Sauce",    "Cheese", "Peperoni", "Ham",
                                                           "Mushroom", "Olives", "Sausage",  "Pineapple"};
  const int i = static_cast<int>(type);
  return i >= 0 && i < static_cast<int>(kIngredientCount) ? kNames[i] : "None";
}

IngredientsData Read() { return ReadFile(engine::Content::Path("data/ingredients.json"), "data/ingredients.json"); }

IngredientsData ReadFile(const std::string& path, const std::string& name) {
  IngredientsData out;
  const DataFile file = DataFile::Load(path, name);
  if (!file.loaded()) return out;

  Vorozedo::IngredientManager::Settings& manager = out.manager;
  manager.doughPrice = file.InRange("doughPrice", 0.0f, kDearest, manager.doughPrice);
  const DataFile prices = file.Object("prices");
  for (size_t i = 0; i < kIngredientCount; ++i)
    manager.prices[i] =
        prices.InRange(IngredientName(static_cast<Vorozedo::IngredientType>(i)), 0.0f, kDearest, manager.prices[i]);

  Vorozedo::IngredientInputController::Settings& pieces = out.pieces;
  pieces.maxIngredientAmount = file.InRange("maxIngredientAmount", 1, kMostPieces, pieces.maxIngredientAmount);
  pieces.distanceToSpawnMoving = file.InRange("distanceToSpawnMoving", 0.0f, kReach, pieces.distanceToSpawnMoving);
  pieces.ingredientLayerOrder = file.InRange("ingredientLayerOrder", 0, kMostOrder, pieces.ingredientLayerOrder);
  pieces.piecePunch = file.InRange("piecePunch", 0.0f, 2.0f, pieces.piecePunch);
  pieces.piecePunchDuration = file.Positive("piecePunchDuration", pieces.piecePunchDuration);

  out.sauce = ReadLayer(file.Object("sauce"), out.sauce);
  out.cheese = ReadLayer(file.Object("cheese"), out.cheese);

  const DataFile drawers = file.Object("drawers");
  Vorozedo::IngredientDrawer::Settings& d = out.drawers;
  d.lockedColor = drawers.Rgba("lockedColor", d.lockedColor);
  d.pieceDelay = drawers.Positive("pieceDelay", d.pieceDelay);
  d.piecePunchDuration = drawers.Positive("piecePunchDuration", d.piecePunchDuration);
  d.lockShakeDegrees = drawers.InRange("lockShakeDegrees", 0.0f, 90.0f, d.lockShakeDegrees);
  d.lockShakeSeconds = drawers.InRange("lockShakeSeconds", 0.01f, 5.0f, d.lockShakeSeconds);
  d.lockTagSeconds = drawers.InRange("lockTagSeconds", 0.1f, 30.0f, d.lockTagSeconds);
  return out;
}

}  // namespace ingredients_data
