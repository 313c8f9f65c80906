/*
 * Raises ad revenue events on the fixture's fake network and checks the attribution records that
 * reach the disk. A test boots the ads, adds the tracker to the ads manager's object, raises an
 * event, and reads the outcome through Records(). One test follows a paid event, the other an
 * impression event after booting with "RU".
 */
#include "ads/singular_ad_impression_tracker.h"

#include <gtest/gtest.h>

#include "sdk/singular.h"
#include "tests/ads/ads_manager_fixture.h"
#include "tests/sdk/event_lines.h"

namespace forno_test {
namespace {

using namespace Quillborn;

class ImpressionTrackerTest : public AdsManagerTest {
 protected:
  // The attribution records written so far.
  std::vector<nlohmann::json> Records() {
    // Flushed first, so that events still pending are in the file when it is read.
    sdk::Singular::Flush();
    std::vector<nlohmann::json> records;
    // The whole file is read on each call, so counts include records from earlier in the test;
    // other event names are skipped.
    for (const auto& line : ReadEventLines(tempDir().path() / "attribution.jsonl"))
      if (line.at("name") == "ad_revenue") records.push_back(line.at("parameters"));
    return records;
  }
};

TEST_F(ImpressionTrackerTest, AnAdmobPaidEventBecomesOneRecordInUnitsOfItsCurrency) {
  BootWithSettings(nlohmann::json::object());
  ads->gameObject()->AddComponent<SingularAdImpressionTracker>();
  ads->gameObject()->AddComponent<SingularAdImpressionTracker>();  // a second one leaves the first in charge
  fake->events.OnPaidEvent.Raise(AdValue{1234, "EUR", 3}, "com.google.ads.mediation.applovin.AppLovinAdapter");
  const auto records = Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].at("ad_platform"), "Admob");
  EXPECT_EQ(records[0].at("ad_currency"), "EUR");
  // The event carries millionths of the currency: 1234 / 1,000,000 = 0.001234 EUR.
  EXPECT_NEAR(records[0].at("ad_revenue").get<double>(), 0.001234, 1e-9);
  EXPECT_EQ(records[0].at("ad_network_name"), "com.google.ads.mediation.applovin.AppLovinAdapter");

  // A frame passes between the destroy and the next event, so the check does not need destruction
  // to be immediate.
  engine::Destroy(SingularAdImpressionTracker::Instance());
  Step();
  fake->events.OnPaidEvent.Raise(AdValue{1, "USD", 1}, "x");
  // The one record is still the first event's.
  EXPECT_EQ(Records().size(), 1u) << "a destroyed tracker sends nothing";
}

TEST_F(ImpressionTrackerTest, ALevelPlayImpressionWithoutRevenueSendsZeroDollars) {
  BootWithSettings(nlohmann::json::object(), "RU");
  ads->gameObject()->AddComponent<SingularAdImpressionTracker>();
  // No revenue or currency is set here, yet the record must still carry 0.0 and USD.
  ImpressionData impression;
  impression.adNetwork = "unity";
  impression.instanceId = "17";
  impression.instanceName = "Bidding";
  impression.auctionId = "auction-1";
  impression.placement = "DefaultRewarded";
  impression.adUnit = "rewarded_video";
  fake->events.OnImpressionDataReady.Raise(impression);
  const auto records = Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].at("ad_platform"), "IronSource");
  EXPECT_EQ(records[0].at("ad_currency"), "USD");
  EXPECT_EQ(records[0].at("ad_revenue").get<double>(), 0.0);
  EXPECT_EQ(records[0].at("ad_network_name"), "unity");
  // The instance id becomes the ad unit, while the impression's own adUnit ends up in ad_format
  // below.
  EXPECT_EQ(records[0].at("ad_unit"), "17");
  EXPECT_EQ(records[0].at("ad_unit_name"), "Bidding");
  EXPECT_EQ(records[0].at("ad_impression_id"), "auction-1");
  EXPECT_EQ(records[0].at("ad_placement_name"), "DefaultRewarded");
  EXPECT_EQ(records[0].at("ad_format"), "rewarded_video");
}

}  // namespace
}  // namespace forno_test
