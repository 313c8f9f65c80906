// The designer's box values: the shipped file holds the defaults, and each broken or absurd
// value is reported on one line naming the file and the field, its default kept.
#include "game/pizza/deliver_box_data.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "tests/support/designer_file.h"

namespace forno_test {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using BoxData = Vorozedo::DeliverBox::Settings;

class DeliverBoxDataTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEcho(false); }
  DesignerFile file{"data/box.json"};
  BoxData Read(const std::string& path) const { return deliver_box_data::ReadFile(path, file.name()); }
};

TEST_F(DeliverBoxDataTest, TheShippedFileIsCompleteAndMatchesTheBuiltInValues) {
  LogCapture log;
  const BoxData box = Read(file.shipped());
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(box.fullSizeHeight, -2.75f);
  EXPECT_EQ(box.minScale, 0.4f);
  EXPECT_EQ(box, BoxData{});
}

TEST_F(DeliverBoxDataTest, ALidTooSlowForTheBoxToBeDraggedAfterItIsRefused) {
  LogCapture log;
  const BoxData d = Read(file.Write(R"({"artScale": 0.6, "fullSizeHeight": -2.75, "shrinkPerUnit": 0.125,
      "flatten": 0.65, "minScale": 0.4, "slideBackTime": 0.25, "lidCloseTime": 0.9})"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("lidCloseTime"));
  EXPECT_EQ(d.lidCloseTime, BoxData{}.lidCloseTime);
  EXPECT_EQ(d.artScale, 0.6f);
}

TEST_F(DeliverBoxDataTest, AbsurdValuesGetOneLineNamingFileAndFieldAndTheDefault) {
  struct Case {
    const char* json;
    const char* field;
  };
  const Case cases[] = {
      {R"({"artScale": 0})", "artScale"},
      {R"({"artScale": 40})", "artScale"},
      {R"({"fullSizeHeight": 1e30})", "fullSizeHeight"},
      {R"({"shrinkPerUnit": -0.1})", "shrinkPerUnit"},
      {R"({"flatten": 3})", "flatten"},
      {R"({"minScale": 0})", "minScale"},
      {R"({"minScale": 2})", "minScale"},
      {R"({"slideBackTime": 0})", "slideBackTime"},
      {R"({"slideBackTime": 1e20})", "slideBackTime"},
      {R"({"lidCloseTime": -0.35})", "lidCloseTime"},
      {R"({"lidCloseTime": 1e39})", "lidCloseTime"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    LogCapture log;
    const BoxData d = Read(file.Patched(c.json));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "data/box.json"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, c.field), 1);
    EXPECT_EQ(d, BoxData{});
  }
}

}  // namespace
}  // namespace forno_test
