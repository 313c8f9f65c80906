/*
 * Checks the small value rules the ads layer builds on: how requests are counted, which country
 * code means Russia and which ad unit serves a phase. The types are plain values, so no engine or
 * manager is started.
 */
#include "ads/ads_types.h"

#include <gtest/gtest.h>

namespace forno_test {
namespace {

using namespace Quillborn;
using Metric = Metrics::AdMetric;

// Requests never fall behind the answers. Two answers without a request raise the count to 2, two
// real requests make it 4, and the third answer fits under that, so nothing is added.
TEST(Metrics, AFillOrNoFillWithoutACountedRequestStillCountsOne) {
  Metrics m;
  m.AddMetric(Metric::FILL);
  m.AddMetric(Metric::NOFILL);
  EXPECT_EQ(m.GetValue(Metric::REQUEST), 2);
  m.AddMetric(Metric::REQUEST);
  m.AddMetric(Metric::REQUEST);
  m.AddMetric(Metric::FILL);
  EXPECT_EQ(m.GetValue(Metric::REQUEST), 4);  // two requests ahead, then one answered
  EXPECT_EQ(m.GetValue(Metric::FILL), 2);
  EXPECT_EQ(m.GetValue(Metric::NOFILL), 1);
}

TEST(LocationInfo, OnlyTheExactCodeRuIsRussia) {
  const struct {
    std::optional<std::string> code;
    Region region;
  } cases[] = {{"RU", Region::RUSSIA},   {"ru", Region::NON_RUSSIA},         {"RUS", Region::NON_RUSSIA},
               {"", Region::NON_RUSSIA}, {std::nullopt, Region::NON_RUSSIA}, {"ES", Region::NON_RUSSIA}};
  for (const auto& c : cases) EXPECT_EQ(LocationInfo(c.code).region(), c.region) << c.code.value_or("null");
}

// NO_ADS and an absent phase fall back to the normal unit, so a caller always gets an id.
TEST(PhasesAdId, HighAndMediumHaveTheirUnitsEverythingElseTheNormalOne) {
  const PhasesAdId ids{"high", "medium", "normal"};
  EXPECT_EQ(ids.ForPhase(AdPhase::HIGH_CPM), "high");
  EXPECT_EQ(ids.ForPhase(AdPhase::MEDIUM_CPM), "medium");
  EXPECT_EQ(ids.ForPhase(AdPhase::NORMAL_CPM), "normal");
  EXPECT_EQ(ids.ForPhase(AdPhase::NO_ADS), "normal");
  EXPECT_EQ(ids.ForPhase(std::nullopt), "normal");
}

}  // namespace
}  // namespace forno_test
