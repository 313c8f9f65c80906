// The tutorial's designer file: shipped as the built-in values, read as written, and a bad
// value gets one line naming file and field and keeps its default.
#include "game/tutorial/tutorial_data.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/support/designer_file.h"

namespace forno_test {
namespace {

using namespace engine;
using Settings = Vorozedo::TutorialManager::Settings;

class TutorialDataTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetEcho(false); }
  DesignerFile file{tutorial_data::kFile};
};

TEST_F(TutorialDataTest, TheShippedFileHoldsTheBuiltInValuesAndOthersAreReadAsWritten) {
  LogCapture log;
  EXPECT_EQ(tutorial_data::Read(file.shipped()), Settings{});
  const Settings s = tutorial_data::Read(file.Patched(R"({"tutorialDayTime": 90, "cutTime": 1.5})"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(s._tutorialDayTime, 90);
  EXPECT_EQ(s._cutTime, 1.5f);
}

TEST_F(TutorialDataTest, AbsurdValuesGetOneLineNamingFileAndFieldAndTheDefault) {
  for (const char* field : {"tutorialDayTime", "doughStrokeTime", "doughStrokeLength", "cutTime", "ovenVeilInTime",
                            "ovenVeilOutTime", "ovenBurnVeilTime"}) {
    for (const nlohmann::json& value : {nlohmann::json(-1), nlohmann::json(1e9), nlohmann::json("long")}) {
      SCOPED_TRACE(std::string(field) + " = " + value.dump());
      LogCapture log;
      EXPECT_EQ(tutorial_data::Read(file.With(std::string("/") + field, value), file.name()), Settings{});
      ExpectOneErrorNaming(log, file.name(), field);
    }
  }
}

}  // namespace
}  // namespace forno_test
