/*
 * Turns the JSON settings file into an AdsConfiguration that starts from the struct's own
 * defaults. Each read passes the field's current value as its fallback, so a missing or partial
 * file still yields a complete result. Ad unit ids also go through a format check, and
 * enumerations and numbers through a range check. ReadFile does the work for a given path, and
 * Read calls it with the standard one.
 */
#include "ads/ads_data.h"

#include <cctype>
#include <string_view>

#include "engine/data/content.h"
#include "engine/data/data_file.h"

namespace ads_data {

using Quillborn::AdsConfiguration;

namespace {

bool Digits(std::string_view text, size_t count) {
  if (text.size() != count) return false;
  // The cast matters because isdigit is undefined for negative values, which a char above 127
  // becomes where char is signed.
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// A value equal to the default is taken unchecked, so a default that is not in AdMob form raises
// no complaint. Anything else must match the form, or it is reported and the default stands.
std::string AdUnit(const engine::DataFile& file, std::string_view field, const std::string& def) {
  const std::string id = file.String(field, def);
  if (id == def || IsAdmobAdUnit(id)) return id;
  file.Complain(field, "is not an AdMob ad unit (ca-app-pub-<16 digits>/<10 digits>)");
  return def;
}

// Each tier is checked by itself, so one malformed id falls back alone and the other two are kept.
// The braces fill by position: high, medium, normal.
Quillborn::PhasesAdId Phases(const engine::DataFile& file, const Quillborn::PhasesAdId& def) {
  return {AdUnit(file, "highCPM", def.m_highCPM), AdUnit(file, "mediumCPM", def.m_mediumCPM),
          AdUnit(file, "normalCPM", def.m_normalCPM)};
}

// Reads an enumeration as its integer value between lo and hi. It suits enums without gaps between
// those two, as the number is cast back with no further check.
template <class E>
E Choice(const engine::DataFile& file, std::string_view field, E lo, E hi, E def) {
  return static_cast<E>(file.InRange(field, static_cast<int>(lo), static_cast<int>(hi), static_cast<int>(def)));
}

}  // namespace

bool IsAdmobAdUnit(const std::string& id) {
  constexpr std::string_view kPrefix = "ca-app-pub-";
  const std::string_view v = id;
  // The size test comes before the index and the substr calls, so none of them reaches past the
  // end. The prefix has 11 characters, which makes 38 in all: digits at 11 to 26, the slash at 27,
  // digits at 28 to 37.
  return v.starts_with(kPrefix) && v.size() == kPrefix.size() + 27 && v[kPrefix.size() + 16] == '/' &&
         Digits(v.substr(kPrefix.size(), 16), 16) && Digits(v.substr(kPrefix.size() + 17), 10);
}

AdsConfiguration ReadFile(const std::string& path, const std::string& name) {
  AdsConfiguration c;
  const engine::DataFile file = engine::DataFile::Load(path, name);
  // A file that did not load gives the plain defaults, with no error value for the caller to test.
  if (!file.loaded()) return c;
  c.m_productName = file.String("productName", c.m_productName);
  c.m_enableDebugger = file.Bool("enableDebugger", c.m_enableDebugger);
  c.m_testAds = file.Bool("testAds", c.m_testAds);
  c.m_avoidNoAdsPhaseForTest = file.Bool("avoidNoAdsPhaseForTest", c.m_avoidNoAdsPhaseForTest);
  c.m_tagForChildDirectedTreatment = file.Bool("tagForChildDirectedTreatment", c.m_tagForChildDirectedTreatment);
  c.m_useBanner = file.Bool("useBanner", c.m_useBanner);
  c.m_useInterstitial = file.Bool("useInterstitial", c.m_useInterstitial);
  c.m_useRewarded = file.Bool("useRewarded", c.m_useRewarded);
  c.m_useRewardedInterstitial = file.Bool("useRewardedInterstitial", c.m_useRewardedInterstitial);
  c.m_useAppOpenAd = file.Bool("useAppOpenAd", c.m_useAppOpenAd);
  // Pairs each field name with a pointer into c, so the five gaps share one range and a new gap
  // needs just one more pair.
  for (auto [field, gap] :
       {std::pair{"timeBetweenBannerAdRequests", &c.m_timeBetweenBannerAdRequests},
        std::pair{"timeBetweenInterstitialRequests", &c.m_timeBetweenInterstitialRequests},
        std::pair{"timeBetweenRewardedAdRequests", &c.m_timeBetweenRewardedAdRequests},
        std::pair{"timeBetweenRewardedInterstitialAdRequests", &c.m_timeBetweenRewardedInterstitialAdRequests},
        std::pair{"timeBetweenAppOpenAdRequests", &c.m_timeBetweenAppOpenAdRequests}})
    *gap = file.InRange(field, 0.1f, kMaxRequestGap, *gap);
  using namespace Quillborn;
  // The bounds name the enumerators at the two ends, so adding one outside them means changing
  // this call too.
  c.m_admobBannerPosition = Choice(file, "admobBannerPosition", AdmobBannerPosition::Top, AdmobBannerPosition::Center,
                                   c.m_admobBannerPosition);
  c.m_admobBannerSize =
      Choice(file, "admobBannerSize", AdmobBannerSize::STANDARD, AdmobBannerSize::ADAPTIVE, c.m_admobBannerSize);
  c.m_appOpenAdOrientation = Choice(file, "appOpenAdOrientation", ScreenOrientation::Portrait,
                                    ScreenOrientation::Landscape, c.m_appOpenAdOrientation);
  c.m_appOpenAdFrequency = file.InRange("appOpenAdFrequency", 1, kMaxAppOpenAdFrequency, c.m_appOpenAdFrequency);
  c.m_levelPlayBannerPosition = Choice(file, "levelPlayBannerPosition", LevelPlayBannerPosition::TOP,
                                       LevelPlayBannerPosition::BOTTOM, c.m_levelPlayBannerPosition);
  c.m_levelPlayBannerSize = Choice(file, "levelPlayBannerSize", LevelPlayBannerSize::BANNER, LevelPlayBannerSize::SMART,
                                   c.m_levelPlayBannerSize);

  // Banner and interstitial are nested objects with one id per price tier, while the other three
  // formats have a single id each.
  const engine::DataFile admob = file.Object("admobIdsAndroid");
  AdmobPlacementIds& ids = c.m_admobIdsAndroid;
  ids.m_banner = Phases(admob.Object("banner"), ids.m_banner);
  ids.m_interstitial = Phases(admob.Object("interstitial"), ids.m_interstitial);
  ids.m_rewarded = AdUnit(admob, "rewarded", ids.m_rewarded);
  ids.m_rewardedInterstitial = AdUnit(admob, "rewardedInterstitial", ids.m_rewardedInterstitial);
  ids.m_appOpenAd = AdUnit(admob, "appOpenAd", ids.m_appOpenAd);
  // Taken as free text, with no check of its form here; AdsManager trims it before use.
  c.m_androidLevelPlayAppKey = file.String("androidLevelPlayAppKey", c.m_androidLevelPlayAppKey);
  return c;
}

AdsConfiguration Read() { return ReadFile(engine::Content::Path(kFile), kFile); }

}  // namespace ads_data
