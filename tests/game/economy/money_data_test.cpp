// The designer's money values: the shipped file reads without a complaint, and each broken or
// absurd value gets one line naming the file and the field, its default kept.
#include "game/economy/money_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/game/economy/broken_fields.h"
#include "tests/support/designer_file.h"

namespace forno_test {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using money_data::MoneyData;

// Checks how the reader of the money file treats good, missing and broken input. Each test passes
// a path through the fixture's one reader and looks at two results: the MoneyData that comes back
// and the error lines caught in a LogCapture. The shipped file must give known numbers and no
// error, a missing file gives a default-built MoneyData and one error, and a table of broken
// fields gives the fallback for each.
class MoneyDataTest : public ::testing::Test {
 protected:
  // Turns off only the echo of log lines; the tests still count errors through LogCapture.
  void SetUp() override { engine::Log::SetEcho(false); }
  DesignerFile file{"data/money.json"};
  MoneyData Read(const std::string& path) const { return money_data::ReadFile(path, file.name()); }
};

TEST_F(MoneyDataTest, TheShippedFileReadsCleanlyWithItsPlacesAndPiles) {
  LogCapture log;
  const MoneyData d = Read(file.shipped());
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(d.places.size(), 4u);
  // The money tests build on these numbers: 4 notes of 5 and 10 coins of 1 make the 30 that a pile
  // holds there, so a change in the shipped file has to be carried to both.
  EXPECT_EQ(d.notesPerPile, 4);
  EXPECT_EQ(d.coinsPerPile, 10);
  EXPECT_EQ(d.pile.billValue, 5);
  EXPECT_EQ(d.pile.coinValue, 1);
  EXPECT_EQ(d.spawner.amountPortions, 5);
}

TEST_F(MoneyDataTest, AMissingFileKeepsEveryDefault) {
  LogCapture log;
  EXPECT_EQ(Read(file.missing()), MoneyData{});
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(MoneyDataTest, BadValuesGetOneLineNamingFileAndFieldAndTheirDefault) {
  // A row gives the place in the JSON, the bad value, the field the error must name, and an edit
  // that puts the expected fallback into a MoneyData. An amountPortions of 0 resets the whole
  // spawner part, while a bad noteValue needs no edit.
  ExpectEachBrokenFieldFallsBack<MoneyData>(
      file, [this](const std::string& path) { return Read(path); },
      {
          {"/places", nlohmann::json::array(), "places", [](MoneyData& d) { d.places = MoneyData{}.places; }},
          {"/places", nlohmann::json(std::vector<nlohmann::json>(9, {{"x", 0}, {"y", 0}})), "places",
           [](MoneyData& d) { d.places = MoneyData{}.places; }},
          {"/places/0/x", 40, "x", [](MoneyData& d) { d.places[0].x = 0; }},
          {"/notesPerPile", -1, "notesPerPile", [](MoneyData& d) { d.notesPerPile = MoneyData{}.notesPerPile; }},
          {"/coinsPerPile", 1e9, "coinsPerPile", [](MoneyData& d) { d.coinsPerPile = MoneyData{}.coinsPerPile; }},
          {"/noteValue", 0.5, "noteValue", [](MoneyData&) {}},  // below the coin's value: both keep theirs
          {"/coinValue", 0, "coinValue", [](MoneyData& d) { d.pile.coinValue = MoneyData{}.pile.coinValue; }},
          {"/amountPortions", 0, "amountPortions", [](MoneyData& d) { d.spawner = MoneyData{}.spawner; }},
          {"/fallTime", 0, "fallTime", [](MoneyData& d) { d.pile.fallTime = MoneyData{}.pile.fallTime; }},
          {"/jumpTimeRange",
           {5, 3},
           "jumpTimeRange",
           [](MoneyData& d) { d.pile.jumpTimeRange = MoneyData{}.pile.jumpTimeRange; }},
          {"/jumpHeightRange",
           {1},
           "jumpHeightRange",
           [](MoneyData& d) { d.pile.jumpHeightRange = MoneyData{}.pile.jumpHeightRange; }},
          {"/textPool", 500, "textPool", [](MoneyData& d) { d.textPool = MoneyData{}.textPool; }},
          {"/textDuration", 1e30, "textDuration", [](MoneyData& d) { d.text.duration = MoneyData{}.text.duration; }},
      });
}

}  // namespace
}  // namespace forno_test
