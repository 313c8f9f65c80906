#include "game/pizza/ingredients_data.h"

#include "engine/data/data_file.h"
#include "engine/platform/content.h"

namespace ingredients_data {

namespace {

using engine::DataFile;

// One error line for a value the file gives but that cannot be used.
float NonNegative(const DataFile& file, const char* field, float def) {
  const float v = file.Float(field, def);
  if (v >= 0) return v;
  file.Complain(field, "is negative", std::to_string(def));
  return def;
}

int AtLeast(const DataFile& file, const char* field, int min, int def) {
  const int v = file.Int(field, def);
  if (v >= min) return v;
  file.Complain(field, "is below " + std::to_string(min), std::to_string(def));
  return def;
}

SpreadLayer ReadLayer(const DataFile& file, const SpreadLayer& def) {
  SpreadLayer out = def;
  out.patchRadius = NonNegative(file, "patchRadius", def.patchRadius);
  out.activationDistance = NonNegative(file, "activationDistance", def.activationDistance);
  std::vector<PatchRing> rings;
  for (const DataFile& ring : file.Objects("rings")) {
    PatchRing r;
    r.radius = NonNegative(ring, "radius", 0);
    r.count = AtLeast(ring, "count", 1, 1);
    r.turn = ring.Float("turn", 0);
    rings.push_back(r);
  }
  if (!rings.empty()) out.rings = std::move(rings);
  return out;
}

}  // namespace

int SpreadLayer::PatchCount() const {
  int n = 0;
  for (const PatchRing& r : rings) n += r.count;
  return n;
}

const char* IngredientName(Vorozedo::IngredientType type) {
  static constexpr const char* kNames[kIngredientCount] = {"Sauce",    "Cheese", "Peperoni", "Ham",
                                                           "Mushroom", "Olives", "Sausage",  "Pineapple"};
  const int i = static_cast<int>(type);
  return i >= 0 && i < static_cast<int>(kIngredientCount) ? kNames[i] : "None";
}

IngredientsData Read(const std::string& path, const std::string& name) {
  IngredientsData out;
  const DataFile file = DataFile::Load(path, name);
  if (!file.loaded()) return out;
  out.doughPrice = NonNegative(file, "doughPrice", out.doughPrice);
  const DataFile prices = file.Object("prices");
  for (size_t i = 0; i < kIngredientCount; ++i)
    out.prices[i] = NonNegative(prices, IngredientName(static_cast<Vorozedo::IngredientType>(i)), out.prices[i]);
  out.maxIngredientAmount = AtLeast(file, "maxIngredientAmount", 1, out.maxIngredientAmount);
  out.lotsAmountMin = AtLeast(file, "lotsAmountMin", 1, out.lotsAmountMin);
  out.distanceToSpawnMoving = NonNegative(file, "distanceToSpawnMoving", out.distanceToSpawnMoving);
  out.ingredientLayerOrder = file.Int("ingredientLayerOrder", out.ingredientLayerOrder);
  out.piecePunch = NonNegative(file, "piecePunch", out.piecePunch);
  out.piecePunchDuration = NonNegative(file, "piecePunchDuration", out.piecePunchDuration);
  out.sauce = ReadLayer(file.Object("sauce"), out.sauce);
  out.cheese = ReadLayer(file.Object("cheese"), out.cheese);
  const DataFile drawers = file.Object("drawers");
  out.lockedDrawerColor = drawers.Rgba("lockedColor", out.lockedDrawerColor);
  out.drawerPieceDelay = NonNegative(drawers, "pieceDelay", out.drawerPieceDelay);
  out.drawerPiecePunchDuration = NonNegative(drawers, "piecePunchDuration", out.drawerPiecePunchDuration);
  return out;
}

const IngredientsData& Get() {
  static const IngredientsData data = Read(engine::Content::Path("data/ingredients.json"));
  return data;
}

}  // namespace ingredients_data
