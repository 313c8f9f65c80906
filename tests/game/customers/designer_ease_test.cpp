// Eases named in designer files: each name reads as its curve, and anything else keeps the
// default with one line naming the file and the field.
#include "game/customers/designer_ease.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "tests/support/designer_file.h"

namespace forno_test {
namespace {

using engine::Ease;

TEST(DesignerEaseTest, NamesReadAsTheirCurveAndOthersKeepTheDefault) {
  engine::Log::SetEcho(false);
  struct Case {
    nlohmann::json name;
    Ease read;
    int errors;
  };
  const Case cases[] = {
      {"Linear", Ease::Linear, 0},
      {"OutBack", Ease::OutBack, 0},
      {"InOutBounce", Ease::InOutBounce, 0},
      {"InOutSine", Ease::InOutSine, 0},
      {"outback", Ease::InQuad, 1},
      {"", Ease::InQuad, 1},
      {4, Ease::InQuad, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.dump());
    engine::LogCapture log;
    const engine::DataFile file(nlohmann::json{{"ease", c.name}}, "data/test.json");
    EXPECT_EQ(Vorozedo::ReadEase(file, "ease", Ease::InQuad), c.read);
    if (c.errors) {
      ExpectOneErrorNaming(log, "data/test.json", "ease");
    } else {
      EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
  }
}

}  // namespace
}  // namespace forno_test
