// The designer's oven values: read as written, and each broken value reported once and
// replaced by its built-in default.
#include "game/ovens/oven_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "tests/support/temp_dir.h"

namespace forno_test {
namespace {

using oven_data::Ovens;
using Vorozedo::OvenType;

class OvenDataTest : public ::testing::Test {
 protected:
  static std::string Shipped() { return std::string(FORNO_SOURCE_DIR) + "/content/data/ovens.json"; }
  // The shipped file with PATCH merged over it.
  oven_data::Ovens Read(const std::string& patch) {
    nlohmann::json json = nlohmann::json::parse(std::ifstream(Shipped()));
    json.merge_patch(nlohmann::json::parse(patch));
    return Write(json.dump());
  }
  oven_data::Ovens Write(const std::string& text) {
    const std::string path = (dir.path() / "ovens.json").string();
    std::ofstream(path) << text;
    return oven_data::Read(path, "data/ovens.json");
  }
  TempDir dir;
  engine::LogCapture log;
};

TEST_F(OvenDataTest, TheShippedFileHoldsTheDefaults) {
  const oven_data::Ovens shipped = oven_data::Read(Shipped(), "data/ovens.json");
  const oven_data::Ovens built{};
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(shipped.selector.activeOven, OvenType::stone);
  EXPECT_EQ(shipped.oven.timeToCookWithLevels, built.oven.timeToCookWithLevels);
  EXPECT_FLOAT_EQ(shipped.oven.timeToCookWithLevels.front(), 8);
  EXPECT_FLOAT_EQ(shipped.oven.timeToBurn, 20);
  EXPECT_FLOAT_EQ(shipped.oven.timeToStartBurning, 5);
  EXPECT_FLOAT_EQ(shipped.bellows.addTime2, built.bellows.addTime2);
  EXPECT_EQ(shipped.bellows.tapsToUpgradeAddTime, 10);
}

TEST_F(OvenDataTest, ValuesAreReadAsWritten) {
  const oven_data::Ovens o = Read(R"({"activeOven": "electric3", "timeToCookWithLevels": [6, 5],
      "timeToBurn": 12, "bellows": {"addTime1": 0.2, "tapsToUpgradeAddTime": 6},
      "colours": {"burnBar": "#102030"}})");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(o.selector.activeOven, OvenType::electric3);
  EXPECT_EQ(o.oven.timeToCookWithLevels, (std::vector<float>{6, 5}));
  EXPECT_FLOAT_EQ(o.oven.timeToBurn, 12);
  EXPECT_FLOAT_EQ(o.bellows.addTime1, 0.2f);
  EXPECT_EQ(o.bellows.tapsToUpgradeAddTime, 6);
  EXPECT_EQ(o.colours.burnBar, engine::Color::FromRGB(0x102030));
}

TEST_F(OvenDataTest, EachBrokenValueGetsOneErrorLineAndItsDefault) {
  struct Case {
    const char* json;
    const char* field;
    bool (*kept)(const oven_data::Ovens&);
  };
  const Case cases[] = {
      {R"({"activeOven": "gas"})", "activeOven",
       [](const oven_data::Ovens& o) { return o.selector.activeOven == OvenType::stone; }},
      {R"({"timeToCookWithLevels": [8, -1]})", "timeToCookWithLevels",
       [](const oven_data::Ovens& o) {
         return o.oven.timeToCookWithLevels == oven_data::Ovens{}.oven.timeToCookWithLevels;
       }},
      {R"({"timeToCookWithLevels": []})", "timeToCookWithLevels",
       [](const oven_data::Ovens& o) { return o.oven.timeToCookWithLevels.size() == 10; }},
      {R"({"timeToBurn": 0})", "timeToBurn", [](const oven_data::Ovens& o) { return o.oven.timeToBurn == 20; }},
      {R"({"hideAlarmPerc": 0.9})", "hideAlarmPerc",
       [](const oven_data::Ovens& o) { return o.oven.hideAlarmPerc == 0.5f; }},
      {R"({"bellows": {"tapsToUpgradeAddTime": 0}})", "tapsToUpgradeAddTime",
       [](const oven_data::Ovens& o) { return o.bellows.tapsToUpgradeAddTime == 10; }},
      {R"({"colours": {"smoke": "grey"}})", "smoke",
       [](const oven_data::Ovens& o) { return o.colours.smoke == oven_data::Ovens{}.colours.smoke; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    log.Clear();
    const oven_data::Ovens o = Read(c.json);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, c.field), 1);
    EXPECT_TRUE(c.kept(o));
  }
}

TEST_F(OvenDataTest, AnAbsurdNumberIsRefusedWithOneLineNamingFileAndFieldAndItsDefaultStands) {
  const Ovens built{};
  struct Case {
    std::string json;
    const char* field;
    bool (*kept)(const Ovens& read, const Ovens& built);
  };
  const std::string fiftyOneLevels = nlohmann::json(std::vector<float>(51, 5)).dump();
  const Case cases[] = {
      {R"({"timeToCookWithLevels": )" + fiftyOneLevels + "}", "timeToCookWithLevels",
       [](const Ovens& o, const Ovens& b) { return o.oven.timeToCookWithLevels == b.oven.timeToCookWithLevels; }},
      {R"({"timeToCookWithLevels": [8, 1e6]})", "timeToCookWithLevels",
       [](const Ovens& o, const Ovens& b) { return o.oven.timeToCookWithLevels == b.oven.timeToCookWithLevels; }},
      {R"({"timeToBurn": 1e9})", "timeToBurn",
       [](const Ovens& o, const Ovens& b) { return o.oven.timeToBurn == b.oven.timeToBurn; }},
      {R"({"timeToStartBurning": 1e9})", "timeToStartBurning",
       [](const Ovens& o, const Ovens& b) { return o.oven.timeToStartBurning == b.oven.timeToStartBurning; }},
      {R"({"showAlarmPerc": 7})", "showAlarmPerc",
       [](const Ovens& o, const Ovens& b) { return o.oven.showAlarmPerc == b.oven.showAlarmPerc; }},
      {R"({"bellows": {"addTime2": 3600}})", "addTime2",
       [](const Ovens& o, const Ovens& b) { return o.bellows.addTime2 == b.bellows.addTime2; }},
      {R"({"bellows": {"tapsToUpgradeAddTime": 1000000}})", "tapsToUpgradeAddTime",
       [](const Ovens& o, const Ovens& b) { return o.bellows.tapsToUpgradeAddTime == b.bellows.tapsToUpgradeAddTime; }},
      {R"({"bellows": {"blowAnimTimeScale": 1000}})", "blowAnimTimeScale",
       [](const Ovens& o, const Ovens& b) { return o.bellows.animTimeScale == b.bellows.animTimeScale; }},
      {R"({"bellows": {"glowFadeTime": 1e5}})", "glowFadeTime",
       [](const Ovens& o, const Ovens& b) { return o.bellows.glowFadeTime == b.bellows.glowFadeTime; }},
      {R"({"warningFadeTime": 250})", "warningFadeTime",
       [](const Ovens& o, const Ovens& b) { return o.warning.fadeTime == b.warning.fadeTime; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    log.Clear();
    const Ovens o = Read(c.json);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "data/ovens.json"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, c.field), 1);
    EXPECT_TRUE(c.kept(o, built));
  }
}

TEST_F(OvenDataTest, AMalformedFileIsReportedOnceAndTheDefaultsStand) {
  const oven_data::Ovens o = Write("{ \"timeToBurn\": ");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "data/ovens.json"), 1);
  EXPECT_FLOAT_EQ(o.oven.timeToBurn, 20);
  EXPECT_EQ(o.selector.activeOven, OvenType::stone);
}

}  // namespace
}  // namespace forno_test
