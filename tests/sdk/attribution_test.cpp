#include <gtest/gtest.h>

#include "sdk/singular.h"
#include "tests/sdk/event_lines.h"
#include "tests/support/engine_test.h"

namespace forno_test {
namespace {

class AttributionSdkTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sdk::Singular::Initialize(tempDir().str());
  }
  void TearDown() override {
    sdk::Singular::Initialize("");
    EngineTest::TearDown();
  }
};

TEST_F(AttributionSdkTest, CustomEventsAndAdRevenueGoToTheAttributionFileInOrder) {
  sdk::Singular::Event("purchase_item", {{"ingredient", std::string("Olive")}, {"current_day", int64_t{2}}});
  sdk::Singular::AdRevenue(
      {.network = "AdMob", .adUnit = "banner-1", .adFormat = "Banner", .currency = "USD", .revenue = 0.0125});
  sdk::Singular::Flush();

  const auto lines = ReadEventLines(tempDir().path() / "attribution.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].at("name"), "purchase_item");
  EXPECT_EQ(lines[0].at("parameters"), nlohmann::json({{"ingredient", "Olive"}, {"current_day", 2}}));
  EXPECT_EQ(lines[1].at("name"), "ad_revenue");
  EXPECT_EQ(lines[1].at("parameters").at("ad_platform"), "AdMob");
  EXPECT_EQ(lines[1].at("parameters").at("ad_currency"), "USD");
  EXPECT_DOUBLE_EQ(lines[1].at("parameters").at("ad_revenue").get<double>(), 0.0125);
  EXPECT_FALSE(std::filesystem::exists(tempDir().path() / "analytics.jsonl")) << "a file of its own";
}

}  // namespace
}  // namespace forno_test
