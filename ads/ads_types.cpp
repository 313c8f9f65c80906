/*
 * Turns the advertising enumerations into fixed text, derives the region from a country code and
 * answers which ad formats the configuration switches on. The enum lookups give a default answer
 * for a value outside their enumerators instead of failing.
 */
#include "ads/ads_types.h"

#include <utility>

#include "ads/i_ads_system.h"

namespace Quillborn {

const char* ToString(AdNetwork network) { return network == AdNetwork::LEVELPLAY ? "LEVELPLAY" : "ADMOB"; }

// The switch has no default label, so a compiler that checks enum switches can point out a newly
// added phase; the return after it serves only a value cast from outside the enumeration.
const char* ToString(AdPhase phase) {
  switch (phase) {
    case AdPhase::NO_ADS: return "NO_ADS";
    case AdPhase::HIGH_CPM: return "HIGH_CPM";
    case AdPhase::MEDIUM_CPM: return "MEDIUM_CPM";
    case AdPhase::NORMAL_CPM: return "NORMAL_CPM";
  }
  return "NO_ADS";
}

const char* ToString(Region region) { return region == Region::RUSSIA ? "RUSSIA" : "NON_RUSSIA"; }

const char* ToString(AdFormat format) {
  switch (format) {
    case AdFormat::BANNER: return "BANNER";
    case AdFormat::INTERSTITIAL: return "INTERSTITIAL";
    case AdFormat::REWARDED: return "REWARDED";
    case AdFormat::REWARDED_INTERSTITIAL: return "REWARDED_INTERSTITIAL";
    case AdFormat::APP_OPEN_AD: return "APP_OPEN_AD";
  }
  return "BANNER";
}

const char* ToString(AdLogContext context) {
  switch (context) {
    case AdLogContext::GENERAL: return "GENERAL";
    case AdLogContext::BANNER: return "BANNER";
    case AdLogContext::INTERSTITIAL: return "INTERSTITIAL";
    case AdLogContext::REWARDED: return "REWARDED";
    case AdLogContext::REWARDED_INTERSTITIAL: return "REWARDED_INTERSTITIAL";
    case AdLogContext::APP_OPEN_AD: return "APP_OPEN_AD";
  }
  return "GENERAL";
}

LocationInfo::LocationInfo(std::optional<std::string> countryCode) : _countryCode(std::move(countryCode)) {
  // The comparison is exact, so "ru" stays NON_RUSSIA; value_or sends a missing code through the
  // same test, and _region then keeps its initial value.
  if (_countryCode.value_or("") == "RU") _region = Region::RUSSIA;
}

bool AdsConfiguration::IsUsingAdFormat(AdFormat format) const {
  switch (format) {
    case AdFormat::INTERSTITIAL: return m_useInterstitial;
    case AdFormat::REWARDED: return m_useRewarded;
    case AdFormat::REWARDED_INTERSTITIAL: return m_useRewardedInterstitial;
    case AdFormat::APP_OPEN_AD: return m_useAppOpenAd;
    case AdFormat::BANNER: break;
  }
  return m_useBanner;  // the banner and any unknown value
}

}  // namespace Quillborn
