// The pizza's designer file: the shipped one reads cleanly, and an absurd value gets one error
// line naming the file and the field, and its default.
#include "game/pizza/pizza_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/data/content.h"
#include "tests/support/designer_file.h"

namespace forno_test {
namespace {

using pizza_data::PizzaData;

class PizzaDataTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEcho(false); }
  DesignerFile file{"data/pizza.json"};
};

TEST_F(PizzaDataTest, TheShippedFileReadsCleanly) {
  engine::Content::SetRoot(std::string(FORNO_SOURCE_DIR) + "/content");
  engine::LogCapture log;
  const PizzaData d = pizza_data::Read();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(d.pictures.size(), 4u);
  EXPECT_FLOAT_EQ(d.pizza.startPosition, -4);
  EXPECT_EQ(d.finishedPicture, "pizza_base");
}

TEST_F(PizzaDataTest, AnAbsurdValueGetsOneLineAndItsDefault) {
  struct Case {
    const char* field;
    nlohmann::json value;
    std::function<bool(const PizzaData& read, const PizzaData& def)> kept;
  };
  const auto landing = [](const PizzaData& r, const PizzaData& d) {
    return r.pizza.startPosition == d.pizza.startPosition;
  };
  const auto browning = [](const PizzaData& r, const PizzaData& d) {
    return r.pizza.maxCookingAlpha == d.pizza.maxCookingAlpha;
  };
  const auto pictures = [](const PizzaData& r, const PizzaData& d) { return r.pictures == d.pictures; };
  const Case cases[] = {
      {"startPosition", "low", landing},
      {"startPosition", 1e9, landing},
      {"maxCookingAlpha", 1.5, browning},
      {"maxCookingAlpha", -0.1, browning},
      {"pictures", "", pictures},
      {"pictures", "a b c d e f g h i j k", pictures},
      {"pictures", 4, pictures},
      {"finishedPicture", 3,
       [](const PizzaData& r, const PizzaData& d) { return r.finishedPicture == d.finishedPicture; }},
  };
  const PizzaData defaults;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
    engine::LogCapture log;
    const PizzaData read = pizza_data::ReadFile(file.With(std::string("/") + c.field, c.value), "data/pizza.json");
    ExpectOneErrorNaming(log, "data/pizza.json", c.field);
    EXPECT_TRUE(c.kept(read, defaults));
  }
}

}  // namespace
}  // namespace forno_test
