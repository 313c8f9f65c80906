// The dough station's designer file: the shipped one reads cleanly, and an absurd value gets
// one error line naming the file and the field, and its default.
#include "game/pizza/dough_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/data/content.h"
#include "tests/support/designer_file.h"

namespace forno_test {
namespace {

using namespace Vorozedo;
using dough_data::Dough;

class DoughDataTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEcho(false); }
  DesignerFile file{"data/dough.json"};
};

TEST_F(DoughDataTest, TheShippedFileReadsCleanly) {
  engine::Content::SetRoot(std::string(FORNO_SOURCE_DIR) + "/content");
  engine::LogCapture log;
  const Dough d = dough_data::Read();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(d.input.strokeWaypoints.size(), 5u);
  EXPECT_EQ(d.input.circleSectors, 8);
  EXPECT_EQ(d.input.fixedSequence.size(), 6u);
}

TEST_F(DoughDataTest, BrokenFieldsGetOneLineEachAndTheirDefaults) {
  const std::string path = file.Write(R"({"circleSectors": 0, "fixedSequence": "up sideways", "tapScale": [0.5],
                                          "ribbon": {"fillColor": "red"}})");
  engine::LogCapture log;
  const Dough d = dough_data::ReadFile(path, "data/dough.json");
  const Dough defaults;
  EXPECT_EQ(d.input.circleSectors, defaults.input.circleSectors);
  EXPECT_EQ(d.input.fixedSequence, defaults.input.fixedSequence);
  EXPECT_FLOAT_EQ(d.input.tapScale.x, defaults.input.tapScale.x);
  EXPECT_EQ(d.ribbon.fillColor, defaults.ribbon.fillColor);
  for (const char* field : {"circleSectors", "fixedSequence", "tapScale", "fillColor"})
    EXPECT_EQ(log.Count(std::string("'") + field + "'"), 1) << field;
}

TEST_F(DoughDataTest, AnAbsurdValueGetsOneLineAndItsDefault) {
  struct Case {
    const char* pointer;
    nlohmann::json value;
    std::function<bool(const Dough& read, const Dough& def)> kept;
  };
  const auto input = [](auto field) {
    return [field](const Dough& r, const Dough& d) { return r.input.*field == d.input.*field; };
  };
  const auto target = [](auto field) {
    return [field](const Dough& r, const Dough& d) { return r.startTarget.*field == d.startTarget.*field; };
  };
  const auto ribbon = [](auto field) {
    return [field](const Dough& r, const Dough& d) { return r.ribbon.*field == d.ribbon.*field; };
  };
  using Input = DoughInputController::Settings;
  using Ribbon = DoughArrowRibbon::Settings;
  using Target = DoughStartTarget::Settings;
  const Case cases[] = {
      {"/circleSectors", 1000000000, input(&Input::circleSectors)},
      {"/circleSectors", 1e9, input(&Input::circleSectors)},
      {"/strokeWaypoints", std::vector<float>(1000, 1.0f), input(&Input::strokeWaypoints)},
      {"/strokeWaypoints", nlohmann::json::array(), input(&Input::strokeWaypoints)},
      {"/strokeWaypoints", {0, 1e9}, input(&Input::strokeWaypoints)},
      {"/strokeRadius", 0, input(&Input::strokeRadius)},
      {"/circleDeadZone", -1, input(&Input::circleDeadZone)},
      {"/strokeStartRadius", 0, input(&Input::strokeStartRadius)},
      {"/strokeStartRadius", 1e9, input(&Input::strokeStartRadius)},
      {"/touchRadius", -3, input(&Input::touchRadius)},
      {"/startTarget/pulseSeconds", 0, target(&Target::pulseSeconds)},
      {"/startTarget/pulseScale", 1e9, target(&Target::pulseScale)},
      {"/startTarget/shakeDistance", -1, target(&Target::shakeDistance)},
      {"/startTarget/shakeSeconds", 0, target(&Target::shakeSeconds)},
      {"/startTarget/dotSize", 0, target(&Target::dotSize)},
      {"/fixedSequence", "up down up down up down up down up down up", input(&Input::fixedSequence)},
      {"/fixedSequence", "", input(&Input::fixedSequence)},
      {"/dragMaxDistance", 1e9, input(&Input::dragMaxDistance)},
      {"/dragRate", 3, input(&Input::dragRate)},
      {"/returnRate", -0.5, input(&Input::returnRate)},
      {"/tapScale", {0, 0}, input(&Input::tapScale)},
      {"/timeBetweenMovements", 0, input(&Input::timeBetweenMovements)},
      {"/timeBetweenMovements", -2, input(&Input::timeBetweenMovements)},
      {"/successPitchRange", {0.8, 100}, input(&Input::successPitchRange)},
      {"/randomizeSequence", "yes", input(&Input::randomizeSequence)},
      {"/ribbon/animDuration", 0, ribbon(&Ribbon::animDuration)},
      {"/ribbon/angleBetweenArrows", 720, ribbon(&Ribbon::angleBetweenArrows)},
      {"/ribbon/radius", 1e9, ribbon(&Ribbon::radius)},
      {"/ribbon/currentSize", 0, ribbon(&Ribbon::currentSize)},
      {"/ribbon/sideSize", -115, ribbon(&Ribbon::sideSize)},
      {"/ribbon/prevColor", "white", ribbon(&Ribbon::prevColor)},
      {"/arrows/up", 5, [](const Dough& r, const Dough& d) { return r.arrows == d.arrows; }},
  };
  const Dough defaults;
  for (const Case& c : cases) {
    const std::string pointer = c.pointer;
    SCOPED_TRACE(pointer + " = " + c.value.dump());
    engine::LogCapture log;
    const Dough read = dough_data::ReadFile(file.With(pointer, c.value), "data/dough.json");
    ExpectOneErrorNaming(log, "data/dough.json", pointer.substr(pointer.rfind('/') + 1));
    EXPECT_TRUE(c.kept(read, defaults));
  }
}

}  // namespace
}  // namespace forno_test
