// The advertising customer's designer values: the shipped file holds the defaults, values are
// read as written, and each absurd one gets one line naming the file and the field, its default kept.
#include "game/customers/client_ad_data.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "tests/support/designer_file.h"

namespace forno_test {
namespace {

using engine::LogCapture;
using engine::LogLevel;

class ClientAdDataTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEcho(false); }
  DesignerFile file{"data/client_ad.json"};
  client_ad_data::ClientAdData Read(const std::string& path) const {
    return client_ad_data::ReadFile(path, file.name());
  }
};

TEST_F(ClientAdDataTest, TheShippedFileMatchesTheBuiltInValuesAndValuesAreReadAsWritten) {
  {
    LogCapture log;
    // The two whole structures are compared, so a value changed only in the file or only in the
    // code fails here; change both together.
    EXPECT_EQ(Read(file.shipped()), client_ad_data::ClientAdData{});
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
  }
  LogCapture log;
  // The file is one flat object, but its keys end up in two structures: the first two in customer,
  // the last two in popUp.
  const client_ad_data::ClientAdData d =
      Read(file.Patched(R"({"jumps": 5, "hiddenY": -4, "bgActiveAlpha": 0.8, "bubbleMovementEase": "InOutSine"})"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(d.customer.jumps, 5);
  EXPECT_FLOAT_EQ(d.customer.hiddenY, -4);
  // The file's 0.8 is kept as a float, so it is compared with 0.8f.
  EXPECT_FLOAT_EQ(d.popUp.bgActiveAlpha, 0.8f);
  EXPECT_EQ(d.popUp.bubbleMovementEase, engine::Ease::InOutSine);
}

TEST_F(ClientAdDataTest, AbsurdValuesGetOneLineNamingFileAndFieldAndTheDefault) {
  struct Case {
    const char* field;
    nlohmann::json value;
  };
  const Case cases[] = {
      {"jumps", 0},
      {"jumps", 1000},
      {"movementLength", 0},
      {"movementLength", 1e30},
      {"jumpForce", -1},
      {"hiddenY", "low"},
      {"idleDuration", 0},
      {"bgActiveAlpha", 1.5},
      {"bgFadeDuration", -0.3},
      {"bubbleOutScreenY", 1e9},
      {"bubbleMovementDuration", 0},
      {"bubbleMovementEase", "Wobbly"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
    LogCapture log;
    // Since the shipped values equal the defaults, resetting the one bad field must give back the
    // complete default structure. This also catches a bad value that disturbs its neighbours.
    EXPECT_EQ(Read(file.With(std::string("/") + c.field, c.value)), client_ad_data::ClientAdData{});
    // One error in all, one with the field and one with the file name: together they prove that
    // the same line names both.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, c.field), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, file.name()), 1);
  }
}

}  // namespace
}  // namespace forno_test
