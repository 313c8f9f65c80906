#include "ads/ads_data.h"

#include <gtest/gtest.h>

#include "tests/support/designer_file.h"
#include "tests/support/engine_test.h"

namespace forno_test {
namespace {

using namespace Quillborn;

class AdsDataTest : public EngineTest {
 protected:
  DesignerFile file{ads_data::kFile};
};

TEST_F(AdsDataTest, TheShippedConfigurationReadsWithoutALineAndCarriesOnlyTestIds) {
  const AdsConfiguration c = ads_data::ReadFile(file.shipped(), file.name());
  EXPECT_EQ(logged().Count(engine::LogLevel::Error), 0);
  EXPECT_TRUE(c.m_useBanner && c.m_useInterstitial && c.m_useRewarded && c.m_useAppOpenAd);
  EXPECT_EQ(c.m_admobBannerPosition, AdmobBannerPosition::Bottom);
  EXPECT_EQ(c.m_appOpenAdFrequency, 2);
  for (const std::string* id :
       {&c.m_admobIdsAndroid.m_banner.m_highCPM, &c.m_admobIdsAndroid.m_interstitial.m_normalCPM,
        &c.m_admobIdsAndroid.m_rewarded, &c.m_admobIdsAndroid.m_appOpenAd}) {
    EXPECT_TRUE(ads_data::IsAdmobAdUnit(*id)) << *id;
    EXPECT_EQ(id->rfind("ca-app-pub-0000000000000000/", 0), 0u) << "no real account in the data: " << *id;
  }
}

TEST_F(AdsDataTest, AnAbsurdValueGetsOneLineNamingTheFieldAndItsDefault) {
  const AdsConfiguration def;
  const struct {
    const char* pointer;
    nlohmann::json value;
    const char* field;
  } cases[] = {
      {"/timeBetweenInterstitialRequests", 0, "timeBetweenInterstitialRequests"},
      {"/timeBetweenRewardedAdRequests", 1e9, "timeBetweenRewardedAdRequests"},
      {"/appOpenAdFrequency", 0, "appOpenAdFrequency"},
      {"/admobBannerPosition", 9, "admobBannerPosition"},
      {"/useBanner", "yes", "useBanner"},
      {"/admobIdsAndroid/rewarded", "ca-app-pub-123/456", "rewarded"},
      {"/admobIdsAndroid/banner/highCPM", "banner", "highCPM"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pointer);
    const int before = logged().Count(engine::LogLevel::Error);
    ads_data::ReadFile(file.With(c.pointer, c.value), file.name());
    EXPECT_EQ(logged().Count(engine::LogLevel::Error), before + 1);
    EXPECT_NE(logged().lines().back().text.find(c.field), std::string::npos) << logged().lines().back().text;
    EXPECT_NE(logged().lines().back().text.find(file.name()), std::string::npos);
  }
  EXPECT_EQ(ads_data::ReadFile(file.With("/appOpenAdFrequency", 0), file.name()).m_appOpenAdFrequency,
            def.m_appOpenAdFrequency);
  EXPECT_EQ(ads_data::ReadFile(file.With("/admobIdsAndroid/rewarded", "x"), file.name()).m_admobIdsAndroid.m_rewarded,
            def.m_admobIdsAndroid.m_rewarded);
  const AdsConfiguration broken = ads_data::ReadFile(file.Write("{ nope"), file.name());
  EXPECT_EQ(broken.m_appOpenAdFrequency, def.m_appOpenAdFrequency);
  EXPECT_EQ(broken.m_admobIdsAndroid.m_rewarded, "");
}

TEST(AdmobAdUnit, OnlyTheFullFormIsAnAdUnit) {
  for (const char* good : {"ca-app-pub-0000000000000000/0000000001", "ca-app-pub-1234567890123456/1234567890"})
    EXPECT_TRUE(ads_data::IsAdmobAdUnit(good)) << good;
  for (const char* bad : {"", "ca-app-pub-000000000000000/0000000001", "ca-app-pub-0000000000000000/000000001",
                          "ca-app-pub-0000000000000000~0000000001", "ca-app-pub-00000000000000a0/0000000001",
                          " ca-app-pub-0000000000000000/0000000001"})
    EXPECT_FALSE(ads_data::IsAdmobAdUnit(bad)) << bad;
}

}  // namespace
}  // namespace forno_test
