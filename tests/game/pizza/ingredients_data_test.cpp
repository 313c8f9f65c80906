#include "game/pizza/ingredients_data.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "tests/support/temp_dir.h"

namespace ingredients_data {
namespace {

using engine::LogCapture;
using engine::LogLevel;

class IngredientsDataTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEcho(false); }
  forno_test::TempDir dir;
  std::string Write(const std::string& text) {
    const std::string p = (dir.path() / "ingredients.json").string();
    std::ofstream(p) << text;
    return p;
  }
};

TEST_F(IngredientsDataTest, TheShippedFileIsCompleteAndMatchesTheBuiltInLayout) {
  LogCapture log;
  const IngredientsData data = Read(std::string(FORNO_SOURCE_DIR) + "/content/data/ingredients.json");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(data.maxIngredientAmount, 100);
  EXPECT_EQ(data.sauce.PatchCount(), 40);
  EXPECT_EQ(data.cheese.PatchCount(), 40);
  for (float price : data.prices) EXPECT_GT(price, 0);
}

TEST_F(IngredientsDataTest, BadValuesGetOneLineEachAndTheirDefault) {
  struct Case {
    const char* what;
    std::string json;
    const char* complaint;
  };
  const Case cases[] = {
      {"broken file", "{ \"doughPrice\": ", "data/ingredients.json"},
      {"negative dough price", R"({"doughPrice": -3})", "'doughPrice' is negative"},
      {"cap of zero", R"({"maxIngredientAmount": 0})", "'maxIngredientAmount' is below 1"},
      {"price as text", R"({"prices": {"Ham": "cheap"}})", "'Ham' is not a number"},
      {"colour not a colour", R"({"drawers": {"lockedColor": "grey"}})", "'lockedColor' is not a colour"},
      {"ring without patches", R"({"sauce": {"rings": [{"radius": 1, "count": 0, "turn": 0}]}})", "'count' is below 1"},
  };
  const IngredientsData defaults;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    const IngredientsData data = Read(Write(c.json));
    EXPECT_EQ(log.Count(LogLevel::Error, c.complaint), 1);
    EXPECT_FLOAT_EQ(data.doughPrice, defaults.doughPrice);
    EXPECT_EQ(data.maxIngredientAmount, defaults.maxIngredientAmount);
    EXPECT_FLOAT_EQ(data.prices[3], defaults.prices[3]);
    EXPECT_EQ(data.lockedDrawerColor, defaults.lockedDrawerColor);
    EXPECT_GT(data.sauce.PatchCount(), 0);
  }
}

}  // namespace
}  // namespace ingredients_data
