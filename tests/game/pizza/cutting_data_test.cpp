// The designer's cutting values: the shipped file holds the defaults, and each broken or
// absurd value is reported on one line naming the file and the field, its default kept.
#include "game/pizza/cutting_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/scenes/deliver_box_builder.h"
#include "engine/core/log.h"
#include "tests/support/temp_dir.h"

namespace forno_test {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using Cutting = Vorozedo::CutInputController::Settings;
using cutting_data::ReadFile;

class CuttingDataTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEcho(false); }
  static std::string Shipped() { return std::string(FORNO_SOURCE_DIR) + "/content/data/cutting.json"; }
  TempDir dir;
  std::string Write(const std::string& text) {
    const std::string p = (dir.path() / "data.json").string();
    std::ofstream(p) << text;
    return p;
  }
  // The shipped file with PATCH merged over it.
  Cutting Patched(const std::string& patch) {
    nlohmann::json json = nlohmann::json::parse(std::ifstream(Shipped()));
    json.merge_patch(nlohmann::json::parse(patch));
    return ReadFile(Write(json.dump()), "data/cutting.json");
  }
};

TEST_F(CuttingDataTest, TheShippedFilesAreCompleteAndMatchTheBuiltInValues) {
  LogCapture log;
  const Cutting cutting = ReadFile(Shipped(), "data/cutting.json");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(cutting.thresholds, Cutting{}.thresholds);
  EXPECT_EQ(cutting, Cutting{});
  const deliver_box_scene::BoxData box =
      deliver_box_scene::ReadBoxDataFile(std::string(FORNO_SOURCE_DIR) + "/content/data/box.json", "data/box.json");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(box.fullSizeHeight, -2.75f);
  EXPECT_EQ(box.minScale, 0.4f);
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
    const Cutting d = ReadFile(Write(c.json), "data/cutting.json");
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
    const Cutting d = Patched(c.json);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "data/cutting.json"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, c.field), 1);
    EXPECT_EQ(d, Cutting{});
  }
}

TEST_F(CuttingDataTest, AMissingOrBrokenFileGivesTheBuiltInValues) {
  for (const std::string& path : {(dir.path() / "none.json").string(), Write("{ not json")}) {
    LogCapture log;
    const Cutting d = ReadFile(path, "data/cutting.json");
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << path;
    EXPECT_EQ(d.thresholds, Cutting{}.thresholds);
  }
}

TEST_F(CuttingDataTest, ALidTooSlowForTheBoxToBeDraggedAfterItIsRefused) {
  LogCapture log;
  const deliver_box_scene::BoxData d = deliver_box_scene::ReadBoxDataFile(
      Write(R"({"artScale": 0.6, "fullSizeHeight": -2.75, "shrinkPerUnit": 0.125, "flatten": 0.65,
                                                  "minScale": 0.4, "slideBackTime": 0.25, "lidCloseTime": 0.9})"),
      "data/box.json");
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("lidCloseTime"));
  EXPECT_EQ(d.lidCloseTime, deliver_box_scene::BoxData{}.lidCloseTime);
  EXPECT_EQ(d.artScale, 0.6f);
}

}  // namespace
}  // namespace forno_test
