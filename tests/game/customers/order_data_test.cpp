// The designer's order values: the shipped file holds the defaults, and each broken or absurd
// value is reported on one line naming the file and the field, its default kept.
#include "game/customers/order_data.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "tests/support/designer_file.h"

namespace forno_test {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Reads order values from the shipped file, from altered copies and from incomplete files, and
// checks both the values and the error lines that come out. Each test passes a path to Read, which
// reports under the shipped file's name whatever path it is given, so the error checks can look
// for that one name. The result is then compared field by field or, through IsDefault, as a whole.
class OrderDataTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEcho(false); }
  DesignerFile file{"data/orders.json"};
  order_data::Orders Read(const std::string& path) const { return order_data::ReadFile(path, file.name()); }
};

// Compares all three parts with value-initialised settings, so a failure tells that something
// differs but not which field.
bool IsDefault(const order_data::Orders& d) {
  return d.paper == Vorozedo::Order::Settings{} && d.bubble == Vorozedo::OrderBubble::Settings{} &&
         d.manager == Vorozedo::OrderManager::Settings{};
}

TEST_F(OrderDataTest, TheShippedFileIsCompleteAndMatchesTheBuiltInValues) {
  LogCapture log;
  const order_data::Orders d = Read(file.shipped());
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // The literal numbers pin the values themselves: changing the file and the built-in default
  // together would still pass IsDefault, but not these lines.
  EXPECT_EQ(d.bubble.changeSizeThreshold, 5);
  EXPECT_EQ(d.bubble.defaultSize, 115);
  EXPECT_EQ(d.bubble.smallerSize, 100);
  EXPECT_EQ(d.paper.moveTime, 0.5f);
  EXPECT_EQ(d.manager.fadeAlpha, 0.5f);
  EXPECT_TRUE(IsDefault(d));
}

TEST_F(OrderDataTest, ValuesAreReadAsWritten) {
  LogCapture log;
  const order_data::Orders d = Read(file.Patched(
      R"({"fadeAlpha": 0.3, "paper": {"moveTime": 0.8, "spacing": 0}, "bubble": {"moveClientEase": "InOutSine",
          "changeSizeThreshold": 3, "smallerSize": 90}})"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // The f suffix matters, because 0.3 has no exact binary form and the float nearest to it is not
  // equal to the double.
  EXPECT_EQ(d.manager.fadeAlpha, 0.3f);
  EXPECT_EQ(d.paper.moveTime, 0.8f);
  // Zero is a legal spacing and is read without an error, while the next test expects -4 to be
  // refused.
  EXPECT_EQ(d.paper.spacing, 0);
  EXPECT_EQ(d.bubble.moveClientEase, engine::Ease::InOutSine);
  EXPECT_EQ(d.bubble.changeSizeThreshold, 3);
  EXPECT_EQ(d.bubble.smallerSize, 90);
}

TEST_F(OrderDataTest, AbsurdValuesGetOneLineNamingFileAndFieldAndTheDefault) {
  struct Case {
    const char* pointer;
    nlohmann::json value;
    const char* field;
  };
  const Case cases[] = {
      {"/fadeAlpha", 1.5, "fadeAlpha"},
      {"/paper/moveTime", 0, "moveTime"},
      {"/paper/moveTime", 1e30, "moveTime"},
      {"/paper/ocultPos", "high", "ocultPos"},
      {"/paper/spacing", -4, "spacing"},
      {"/paper/waitingLineTime", -1, "waitingLineTime"},
      {"/bubble/bubbleFinalScale", 0, "bubbleFinalScale"},
      {"/bubble/bubbleScaleUpEase", "Wobbly", "bubbleScaleUpEase"},
      {"/bubble/bubbleScaleDownEase", 3, "bubbleScaleDownEase"},
      {"/bubble/delayBetweenIngredients", 1e9, "delayBetweenIngredients"},
      {"/bubble/changeSizeThreshold", 40, "changeSizeThreshold"},
      {"/bubble/defaultSize", 0, "defaultSize"},
      {"/bubble/smallerSize", 5000, "smallerSize"},
      {"/bubble/finalClientY", 1e12, "finalClientY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pointer) + " = " + c.value.dump());
    LogCapture log;
    const order_data::Orders d = Read(file.With(c.pointer, c.value));
    ExpectOneErrorNaming(log, file.name(), c.field);
    // One bad value must not cost the rest of its part: everything else still reads as shipped,
    // which is also the default.
    EXPECT_TRUE(IsDefault(d));
  }
}

TEST_F(OrderDataTest, AMissingFileOrPartKeepsTheDefaults) {
  {
    LogCapture log;
    EXPECT_TRUE(IsDefault(Read(file.missing())));
    EXPECT_EQ(log.Count(LogLevel::Error, file.name()), 1);
  }
  LogCapture log;
  EXPECT_TRUE(IsDefault(Read(file.Write(R"({"fadeAlpha": 0.5, "paper": {}})"))));
  // Only lines with the quoted part name are counted, so messages about other fields cannot change
  // the result.
  EXPECT_EQ(log.Count(LogLevel::Error, "'bubble'"), 1) << "the missing part is named once, not field by field";
}

}  // namespace
}  // namespace forno_test
