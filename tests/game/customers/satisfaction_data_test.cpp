// The judge's designer values: the shipped file holds the defaults, and each broken or absurd
// value is reported on one line naming the file and the field, its default kept.
#include "game/customers/satisfaction_data.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "tests/support/designer_file.h"

namespace forno_test {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using Settings = Vorozedo::SatisfactionManager::Settings;

class SatisfactionDataTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEcho(false); }
  DesignerFile file{"data/satisfaction.json"};
  // Reads from whichever path is given but reports under the designer file's name, so errors from
  // a patched copy still name the file a designer knows.
  Settings Read(const std::string& path) const { return satisfaction_data::ReadFile(path, file.name()); }
};

TEST_F(SatisfactionDataTest, TheShippedFileIsCompleteAndMatchesTheBuiltInValues) {
  LogCapture log;
  const Settings read = Read(file.shipped());
  // A value that was refused and replaced would still equal its default, so the error count is
  // needed beside the comparison.
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(read, Settings{});
  // Pins the number itself; the comparison above would still pass if the file and the default were
  // changed together.
  EXPECT_EQ(read._lotsAmountMin, 8);
}

TEST_F(SatisfactionDataTest, ValuesAreReadAsWritten) {
  LogCapture log;
  const Settings read = Read(file.Patched(R"({"maxTipAmountByLevel": [1, 2.5], "unacceptablePercentage": -20,
      "lotsAmountMin": 6, "progressCheeseSauceIsCorrect": 1})"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(read._maxTipAmountByLevel, (std::vector<float>{1, 2.5f}));
  // A negative level is legal here, unlike for most of the amounts refused below.
  EXPECT_EQ(read._unacceptablePercentage, -20);
  EXPECT_EQ(read._lotsAmountMin, 6);
  EXPECT_EQ(read._progressCheeseSauceIsCorrect, 1);
}

TEST_F(SatisfactionDataTest, AbsurdValuesGetOneLineNamingFileAndFieldAndTheDefault) {
  // Every entry is acceptable by itself, so only the length of 33 can get the table refused.
  nlohmann::json longTable = nlohmann::json::array();
  for (int i = 0; i < 33; ++i) longTable.push_back(1);
  struct Case {
    const char* field;
    nlohmann::json value;
  };
  // A table is taken or refused as a whole: {5, -1} gives back the default table and does not keep
  // the 5. The value 80 is refused for a share of which 1 is accepted above.
  const Case cases[] = {
      {"basePizzaPrice", -1},
      {"priceIncreasePerIngredient", 1e9},
      {"maxTipAmountByLevel", nlohmann::json::array()},
      {"maxTipAmountByLevel", {5, -1}},
      {"maxTipAmountByLevel", longTable},
      {"maxTipAmountByLevel", "lots"},
      {"percentageLostUnattendedPerSecond", -2},
      {"percentageToLeaveUnattended", 150},
      {"percentageToLeaveAttended", -1},
      {"percentageLostIncorrectIngredient", 1000},
      {"percentageLostOvercooked", -30},
      {"progressCheeseSauceIsCorrect", 80},
      {"cheeseIngredientCount", -4},
      {"progressCheeseSauceIsAdded", -0.1},
      {"sauceIngredientCount", 1000000},
      {"normalAmountMin", -3},
      {"lotsAmountMin", 0},
      {"lotsAmountMin", 1e12},
      {"unacceptablePercentage", 1e30},
      {"unattendableSeconds", 0},
      {"unattendableSeconds", 1e9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
    // Starts the count again, so each case must produce its own single error.
    LogCapture log;
    const Settings read = Read(file.With(std::string("/") + c.field, c.value));
    ExpectOneErrorNaming(log, file.name(), c.field);
    EXPECT_EQ(read, Settings{});
  }
}

TEST_F(SatisfactionDataTest, AMissingFileKeepsEveryDefault) {
  LogCapture log;
  EXPECT_EQ(Read(file.missing()), Settings{});
  // The missing file gives one error naming it, not one for each field left at its default.
  EXPECT_EQ(log.Count(LogLevel::Error, file.name()), 1);
}

}  // namespace
}  // namespace forno_test
