#include "engine/data/data_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "tests/support/temp_dir.h"

namespace forno_test {
namespace {

using namespace engine;

class DataFileTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetEcho(false); }
  TempDir dir;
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

TEST_F(DataFileTest, CheckedReadsRefuseValuesOutsideTheirBoundsWithOneLineAndTheDefault) {
  auto f = DataFile::Load(Write(R"({"time": 2.5, "zero": 0, "negative": -1, "huge": 1e300, "count": 12,
                                    "bigCount": 4000000000, "share": 0.4, "pair": [0.2, 0.8],
                                    "wide": [0.2, 3], "three": [0.1, 0.2, 0.3], "times": [1, 2, 3]})"),
                          "data/balance.json");
  struct Case {
    const char* name;
    std::function<float()> read;
    float expected;
    const char* complaint;  // nullptr when the value is taken
  };
  const Case cases[] = {
      {"positive taken", [&] { return f.Positive("time", 9); }, 2.5f, nullptr},
      {"zero is not positive", [&] { return f.Positive("zero", 9); }, 9, "'zero' must be above 0; using 9"},
      {"negative is not positive", [&] { return f.Positive("negative", 9); }, 9, "must be above 0"},
      {"beyond a float", [&] { return f.Positive("huge", 9); }, 9, "'huge' is too large; using 9"},
      {"beyond an int", [&] { return static_cast<float>(f.Int("bigCount", 3)); }, 3, "'bigCount' is too large"},
      {"at least taken", [&] { return f.AtLeast("zero", 0.0f, 9.0f); }, 0, nullptr},
      {"below at least", [&] { return f.AtLeast("negative", 0.0f, 9.0f); }, 9, "must be at least 0"},
      {"count in range", [&] { return static_cast<float>(f.InRange("count", 1, 100, 5)); }, 12, nullptr},
      {"count too high", [&] { return static_cast<float>(f.InRange("count", 1, 10, 5)); }, 5,
       "'count' must be from 1 to 10; using 5"},
      {"share in range", [&] { return f.InRange("share", 0.0f, 1.0f, 0.5f); }, 0.4f, nullptr},
      {"share too high", [&] { return f.InRange("time", 0.0f, 1.0f, 0.5f); }, 0.5f, "must be from 0 to 1"},
      {"missing", [&] { return f.InRange("absent", 0.0f, 1.0f, 0.5f); }, 0.5f, "'absent' is missing; using 0.5"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_EQ(c.read(), c.expected) << c.name;
    if (c.complaint) {
      EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.name;
      EXPECT_EQ(log.Count(LogLevel::Error, c.complaint), 1)
          << c.name << ": " << (log.lines().empty() ? "" : log.lines()[0].text);
    } else {
      EXPECT_TRUE(log.lines().empty()) << c.name;
    }
  }

  LogCapture log;
  EXPECT_EQ(f.Pair("pair", 0, 1, {1, 1}), (Vector2{0.2f, 0.8f}));
  EXPECT_EQ(f.Floats("times", 0.5f, 10, 1, 10, {7}), (std::vector<float>{1, 2, 3}));
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(f.Pair("wide", 0, 1, {1, 1}), (Vector2{1, 1}));
  EXPECT_EQ(f.Pair("three", 0, 1, {1, 1}), (Vector2{1, 1}));
  EXPECT_EQ(f.Floats("times", 0.5f, 10, 1, 2, {7}), std::vector<float>{7});
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  EXPECT_EQ(log.Count(LogLevel::Error, "'wide' needs 2 numbers, each from 0 to 1; using [1, 1]"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "'times' needs 1 to 2 numbers"), 1);
}

}  // namespace
}  // namespace forno_test
