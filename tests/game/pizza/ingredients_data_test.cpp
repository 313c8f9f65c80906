// The ingredients station's designer file: the shipped one is complete, and a bad or absurd
// value gets one error line naming the file and the field, and its default.
#include "game/pizza/ingredients_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "tests/support/designer_file.h"

namespace forno_test {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using ingredients_data::IngredientsData;

class IngredientsDataTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEcho(false); }
  DesignerFile file{"data/ingredients.json"};
  std::string Write(const std::string& text) { return file.Write(text); }
  static IngredientsData Read(const std::string& path) {
    return ingredients_data::ReadFile(path, "data/ingredients.json");
  }
};

TEST_F(IngredientsDataTest, TheShippedFileIsCompleteAndMatchesTheBuiltInLayout) {
  LogCapture log;
  const IngredientsData data = Read(file.shipped());
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(data.pieces.maxIngredientAmount, 100);
  EXPECT_EQ(data.sauce.PatchCount(), 40);
  EXPECT_EQ(data.cheese.PatchCount(), 40);
  for (float price : data.manager.prices) EXPECT_GT(price, 0);
}

TEST_F(IngredientsDataTest, BadValuesGetOneLineEachAndTheirDefault) {
  struct Case {
    const char* what;
    std::string json;
    const char* complaint;
  };
  const Case cases[] = {
      {"broken file", "{ \"doughPrice\": ", "data/ingredients.json"},
      {"negative dough price", R"({"doughPrice": -3})", "'doughPrice' must be from 0 to 1000"},
      {"cap of zero", R"({"maxIngredientAmount": 0})", "'maxIngredientAmount' must be from 1 to 1000"},
      {"price as text", R"({"prices": {"Ham": "cheap"}})", "'Ham' is not a number"},
      {"colour not a colour", R"({"drawers": {"lockedColor": "grey"}})", "'lockedColor' is not a colour"},
      {"ring without patches", R"({"sauce": {"rings": [{"radius": 1, "count": 0, "turn": 0}]}})",
       "'count' must be from 1 to 200"},
  };
  const IngredientsData defaults;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    const IngredientsData data = Read(Write(c.json));
    EXPECT_EQ(log.Count(LogLevel::Error, c.complaint), 1);
    EXPECT_FLOAT_EQ(data.manager.doughPrice, defaults.manager.doughPrice);
    EXPECT_EQ(data.pieces.maxIngredientAmount, defaults.pieces.maxIngredientAmount);
    EXPECT_FLOAT_EQ(data.manager.prices[3], defaults.manager.prices[3]);
    EXPECT_EQ(data.drawers.lockedColor, defaults.drawers.lockedColor);
    EXPECT_GT(data.sauce.PatchCount(), 0);
  }
}

TEST_F(IngredientsDataTest, AnAbsurdValueInTheShippedFileGetsOneLineAndItsDefault) {
  struct Case {
    const char* pointer;
    nlohmann::json value;
    std::function<bool(const IngredientsData& read, const IngredientsData& def)> kept;
  };
  const auto pieces = [](auto field) {
    return [field](const IngredientsData& r, const IngredientsData& d) { return r.pieces.*field == d.pieces.*field; };
  };
  const auto drawers = [](auto field) {
    return [field](const IngredientsData& r, const IngredientsData& d) { return r.drawers.*field == d.drawers.*field; };
  };
  const auto sauce = [](const IngredientsData& r, const IngredientsData& d) {
    return r.sauce.PatchCount() == d.sauce.PatchCount() && r.sauce.patchRadius == d.sauce.patchRadius &&
           r.sauce.activationDistance == d.sauce.activationDistance;
  };
  const auto prices = [](const IngredientsData& r, const IngredientsData& d) {
    return r.manager.prices == d.manager.prices && r.manager.doughPrice == d.manager.doughPrice;
  };
  nlohmann::json tooManyRings = nlohmann::json::array();
  for (int i = 0; i < 17; ++i) tooManyRings.push_back({{"radius", 1}, {"count", 1}, {"turn", 0}});
  using Pieces = Vorozedo::IngredientInputController::Settings;
  using Drawers = Vorozedo::IngredientDrawer::Settings;
  const Case cases[] = {
      {"/maxIngredientAmount", 1000000000, pieces(&Pieces::maxIngredientAmount)},
      {"/distanceToSpawnMoving", -1, pieces(&Pieces::distanceToSpawnMoving)},
      {"/ingredientLayerOrder", 1000000, pieces(&Pieces::ingredientLayerOrder)},
      {"/piecePunch", 50, pieces(&Pieces::piecePunch)},
      {"/piecePunchDuration", 0, pieces(&Pieces::piecePunchDuration)},
      {"/doughPrice", 1e9, prices},
      {"/prices/Sausage", 5000, prices},
      {"/prices/Sauce", -0.02, prices},
      {"/sauce/rings/1/count", 1000000000, sauce},
      {"/sauce/rings/2/radius", 1e6, sauce},
      {"/sauce/rings", tooManyRings, sauce},
      {"/sauce/patchRadius", -0.6, sauce},
      {"/sauce/activationDistance", 1e9, sauce},
      {"/drawers/pieceDelay", -1, drawers(&Drawers::pieceDelay)},
      {"/drawers/piecePunchDuration", 0, drawers(&Drawers::piecePunchDuration)},
      {"/drawers/lockShakeDegrees", 720, drawers(&Drawers::lockShakeDegrees)},
      {"/drawers/lockShakeSeconds", 0, drawers(&Drawers::lockShakeSeconds)},
      {"/drawers/lockTagSeconds", -1, drawers(&Drawers::lockTagSeconds)},
  };
  const IngredientsData defaults;
  for (const Case& c : cases) {
    const std::string pointer = c.pointer;
    SCOPED_TRACE(pointer + " = " + c.value.dump());
    LogCapture log;
    const IngredientsData read = Read(file.With(pointer, c.value));
    ExpectOneErrorNaming(log, "data/ingredients.json", pointer.substr(pointer.rfind('/') + 1));
    EXPECT_TRUE(c.kept(read, defaults));
  }
}

}  // namespace
}  // namespace forno_test
