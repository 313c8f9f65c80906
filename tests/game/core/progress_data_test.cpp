// The progress store's designer file: the shipped one, and the refusals of bad values.
#include "game/core/progress_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "tests/support/temp_dir.h"

namespace forno_test {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using Settings = Vorozedo::ProgressManager::Settings;

class ProgressDataTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEcho(false); }
  Settings Read(const std::string& text) {
    const std::string path = (dir.path() / "progress.json").string();
    std::ofstream(path) << text;
    return progress_data::ReadProgressFile(path, "data/progress.json");
  }
  TempDir dir;
};

TEST_F(ProgressDataTest, TheShippedFileIsCompleteAndMatchesTheBuiltInValues) {
  LogCapture log;
  const Settings s = progress_data::ReadProgressFile(std::string(FORNO_SOURCE_DIR) + "/content/data/progress.json",
                                                     "data/progress.json");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(s.initialMoney, Settings{}.initialMoney);
  EXPECT_EQ(s.progressVariables, Settings{}.progressVariables);
}

TEST_F(ProgressDataTest, GoodStepsAreTakenInTheirOrder) {
  LogCapture log;
  const Settings s = Read(R"({"initialMoney": 20, "initialHearts": 0, "progressVariables": [
      {"MinDaysToSetVariables": 0, "MinIngredients": 1, "MaxIngredients": 1},
      {"MinDaysToSetVariables": 4, "MinIngredients": 2, "MaxIngredients": 8}]})");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(s.initialMoney[0], 20);
  EXPECT_EQ(s.initialMoney[1], 0);
  ASSERT_EQ(s.progressVariables.size(), 2u);
  EXPECT_EQ(s.progressVariables[1], (Vorozedo::ProgressVariables{4, 2, 8}));
}

struct BadCase {
  const char* name;
  std::string json;
  const char* field;  // named in the one error line
};

class BadProgressData : public ProgressDataTest, public ::testing::WithParamInterface<BadCase> {};

std::string Steps(int count) {
  std::string list;
  for (int i = 0; i < count; ++i)
    list += (i ? "," : "") + std::string(R"({"MinDaysToSetVariables": )") + std::to_string(i) +
            R"(, "MinIngredients": 1, "MaxIngredients": 2})";
  return R"({"initialMoney": 50, "initialHearts": 5, "progressVariables": [)" + list + "]}";
}

TEST_P(BadProgressData, GetsOneLineNamingTheFieldAndTheDefault) {
  LogCapture log;
  const Settings s = Read(GetParam().json);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(GetParam().field));
  EXPECT_EQ(s.initialMoney, Settings{}.initialMoney);
  EXPECT_EQ(s.progressVariables, Settings{}.progressVariables);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, BadProgressData,
    ::testing::Values(BadCase{"NegativeMoney", R"({"initialMoney": -10, "initialHearts": 5, "progressVariables": []})",
                              "initialMoney"},
                      BadCase{"TooManySteps", Steps(static_cast<int>(progress_data::kMaxProgressSteps) + 1),
                              "progressVariables"},
                      BadCase{"NoStepFromDayZero",
                              R"({"initialMoney": 50, "initialHearts": 5, "progressVariables": [
                   {"MinDaysToSetVariables": 3, "MinIngredients": 1, "MaxIngredients": 2}]})",
                              "progressVariables"},
                      BadCase{"StepsOutOfOrder",
                              R"({"initialMoney": 50, "initialHearts": 5, "progressVariables": [
                   {"MinDaysToSetVariables": 0, "MinIngredients": 1, "MaxIngredients": 2},
                   {"MinDaysToSetVariables": 5, "MinIngredients": 1, "MaxIngredients": 2},
                   {"MinDaysToSetVariables": 2, "MinIngredients": 1, "MaxIngredients": 2}]})",
                              "progressVariables"}),
    [](const ::testing::TestParamInfo<BadCase>& param) { return std::string(param.param.name); });

TEST_F(ProgressDataTest, AnOrderOfMoreIngredientsThanThereAreKeepsItsStepAtItsFewest) {
  LogCapture log;
  const Settings s = Read(R"({"initialMoney": 50, "initialHearts": 5, "progressVariables": [
      {"MinDaysToSetVariables": 0, "MinIngredients": 3, "MaxIngredients": 9}]})");
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("MaxIngredients"));
  ASSERT_EQ(s.progressVariables.size(), 1u);
  EXPECT_EQ(s.progressVariables[0], (Vorozedo::ProgressVariables{0, 3, 3}));
}

}  // namespace
}  // namespace forno_test
