#include "engine/data/data_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

class DataFileTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetEcho(false); }
  forno_test::TempDir dir;
  std::string Write(const std::string& text) {
    auto p = (dir.path() / "balance.json").string();
    std::ofstream(p) << text;
    return p;
  }
};

TEST_F(DataFileTest, ReadsFieldsAndComplainsOncePerBadField) {
  LogCapture log;
  auto f = DataFile::Load(Write(R"({"price": 1.5, "count": 3, "on": true, "name": "x",
                                    "list": [1, 2], "badList": [1, "a"], "count2": 2.5,
                                    "levels": [{"min": 0}, 7, {"min": 3}]})"),
                          "data/balance.json");
  EXPECT_TRUE(f.loaded());
  EXPECT_EQ(f.Float("price", 9), 1.5f);
  EXPECT_EQ(f.Float("count", 9), 3.0f);
  EXPECT_EQ(f.Int("count", 9), 3);
  EXPECT_TRUE(f.Bool("on", false));
  EXPECT_EQ(f.String("name", "y"), "x");
  EXPECT_EQ(f.Floats("list", {}), (std::vector<float>{1, 2}));
  EXPECT_TRUE(log.lines().empty());

  struct Bad {
    std::function<void()> read;
    const char* field;
  };
  const Bad bad[] = {
      {[&] { EXPECT_EQ(f.Float("missing", 4), 4); }, "'missing' is missing; using 4"},
      {[&] { EXPECT_EQ(f.Int("count2", 4), 4); }, "'count2' is not a whole number; using 4"},
      {[&] { EXPECT_EQ(f.Float("name", 2), 2); }, "'name' is not a number"},
      {[&] { EXPECT_EQ(f.Floats("badList", {5}), std::vector<float>{5}); }, "'badList' holds something"},
  };
  for (const Bad& b : bad) {
    log.Clear();
    b.read();
    EXPECT_EQ(log.Count(LogLevel::Error, b.field), 1) << b.field;
    EXPECT_EQ(log.Count(LogLevel::Error, "data/balance.json"), 1);
  }
  log.Clear();
  auto levels = f.Objects("levels");
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[1].Int("min", -1), 3);
  EXPECT_EQ(log.Count(LogLevel::Error, "levels[1] is not an object"), 1);
}

TEST_F(DataFileTest, ColoursReadInBothHexFormsAndBadOnesKeepTheDefault) {
  auto f = DataFile::Load(Write(R"({"rgb": "#102030", "rgba": "#10203040", "short": "#1020", "named": "grey",
                                    "notHex": "#10203g", "number": 7})"),
                          "data/balance.json");
  const Color def = Color::FromRGBA(0xAABBCCDD);
  EXPECT_EQ(f.Rgba("rgb", def), Color::FromRGB(0x102030));
  EXPECT_EQ(f.Rgba("rgba", def), Color::FromRGBA(0x10203040));
  for (const char* field : {"short", "named", "notHex", "number", "missing"}) {
    LogCapture log;
    EXPECT_EQ(f.Rgba(field, def), def) << field;
    EXPECT_EQ(log.Count(LogLevel::Error, "'" + std::string(field) + "'"), 1) << field;
    EXPECT_EQ(log.Count(LogLevel::Error, "using #aabbccdd"), 1) << field;
  }
}

TEST_F(DataFileTest, MissingOrMalformedFileSaysSoOnceAndGivesDefaults) {
  for (std::string text : {std::string("{ not json"), std::string("[1, 2]")}) {
    LogCapture log;
    auto f = DataFile::Load(Write(text), "data/balance.json");
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(f.Float("price", 2.5f), 2.5f);
    EXPECT_EQ(f.Object("sub").Int("x", 4), 4);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
  }
  LogCapture log;
  auto f = DataFile::Load((dir.path() / "nope.json").string(), "data/nope.json");
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(log.Count(LogLevel::Error, "data/nope.json: cannot be read"), 1);
}

}  // namespace
}  // namespace engine
