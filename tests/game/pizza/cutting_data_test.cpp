// The designer's cutting values: the shipped file holds the defaults, and each broken or
// absurd value is reported on one line naming the file and the field, its default kept.
#include "game/pizza/cutting_data.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "tests/support/designer_file.h"

namespace forno_test {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using Cutting = Vorozedo::CutInputController::Settings;

class CuttingDataTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEcho(false); }
  DesignerFile file{"data/cutting.json"};
  Cutting Read(const std::string& path) const { return cutting_data::ReadFile(path, file.name()); }
};

TEST_F(CuttingDataTest, TheShippedFileIsCompleteAndMatchesTheBuiltInValues) {
  LogCapture log;
  const Cutting cutting = Read(file.shipped());
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(cutting.thresholds, Cutting{}.thresholds);
  EXPECT_EQ(cutting, Cutting{});
}

TEST_F(CuttingDataTest, BadValuesGetOneLineEachAndTheirDefault) {
  struct Case {
    const char* what;
    std::string json;
    const char* field;
  };
  const Case cases[] = {
      {"too few areas", R"({"thresholds": {"cut4": [0, 90, 180]}})", "thresholds: field 'cut4'"},
      {"not ascending", R"({"thresholds": {"cut6": [60, 120, 100, 240, 300, 360]}})", "thresholds: field 'cut6'"},
      {"a line's ends not opposite", R"({"thresholds": {"cut4": [0, 90, 180, 200]}})", "thresholds: field 'cut4'"},
      {"more than a turn", R"({"thresholds": {"cut4": [0, 90, 180, 400]}})", "thresholds: field 'cut4'"},
      {"flat ellipse", R"({"ellipseRadii": [2.9, 0]})", "ellipseRadii"},
      {"not a colour", R"({"colors": {"valid": "green-ish"}})", "valid"},
      {"curve not from 0 to 1", R"({"cutterCurve": [0, 0.5]})", "cutterCurve"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    const Cutting d = Read(file.Write(c.json));
    EXPECT_TRUE(log.Contains(c.field)) << c.what;
    const Cutting defaults;
    EXPECT_EQ(d.thresholds, defaults.thresholds) << c.what;
    EXPECT_EQ(d.ellipseRadii, defaults.ellipseRadii) << c.what;
    EXPECT_EQ(d.cutterCurve, defaults.cutterCurve) << c.what;
  }
}

TEST_F(CuttingDataTest, AbsurdValuesGetOneLineNamingFileAndFieldAndTheDefault) {
  // One sample more than the cutter's travel takes.
  nlohmann::json longCurve(257, 0.0f);
  longCurve.back() = 1;
  struct Case {
    std::string json;
    const char* field;
  };
  const Case cases[] = {
      {R"({"thresholds": {"cut8": [0, 45, 90, 135, 180, 225, 270, 315, 360]}})", "'cut8'"},
      {R"({"thresholds": {"cut4": [-1e30, 135, 225, 315]}})", "'cut4'"},
      {R"({"ellipseRadii": [2.9, 1e9]})", "ellipseRadii"},
      {R"({"ellipseRadii": [2.9]})", "ellipseRadii"},
      {R"({"cutterCurve": [0, 7, 1]})", "cutterCurve"},
      {R"({"cutterCurve": [1]})", "cutterCurve"},
      {nlohmann::json{{"cutterCurve", longCurve}}.dump(), "cutterCurve"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    LogCapture log;
    const Cutting d = Read(file.Patched(c.json));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "data/cutting.json"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, c.field), 1);
    EXPECT_EQ(d, Cutting{});
  }
}

TEST_F(CuttingDataTest, AMissingOrBrokenFileGivesTheBuiltInValues) {
  for (const std::string& path : {file.missing(), file.Write("{ not json")}) {
    LogCapture log;
    const Cutting d = Read(path);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << path;
    EXPECT_EQ(d.thresholds, Cutting{}.thresholds);
  }
}

}  // namespace
}  // namespace forno_test
