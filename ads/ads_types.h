// The advertising library's shared vocabulary: its enumerations, the record of where the device
// is, the per-format fill counters and the ad unit records the manager hands to the adapters.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace Quillborn {

enum class AdNetwork { ADMOB = 0, LEVELPLAY = 1 };
enum class AdPhase { NO_ADS = 0, HIGH_CPM = 1, MEDIUM_CPM = 2, NORMAL_CPM = 3 };
enum class Region { RUSSIA = 0, NON_RUSSIA = 1 };
enum class AdFormat { BANNER = 0, INTERSTITIAL = 1, REWARDED = 2, REWARDED_INTERSTITIAL = 3, APP_OPEN_AD = 4 };
inline constexpr int kAdFormatCount = 5;
enum class BannerType { NONE = 0, NORMAL = 1, COLLAPSIBLE = 2 };
enum class AdLogContext {
  GENERAL = 0,
  BANNER = 1,
  INTERSTITIAL = 2,
  REWARDED = 3,
  REWARDED_INTERSTITIAL = 4,
  APP_OPEN_AD = 5
};
// What a device that has stopped responding before gets.
enum class ActionsWithANR { NONE = 0, CHANGE_TO_LEVELPLAY = 1, NOADS = 2 };

// Where the two networks place a banner and how AdMob sizes it.
enum class AdmobBannerPosition {
  Top = 0,
  Bottom = 1,
  TopLeft = 2,
  TopRight = 3,
  BottomLeft = 4,
  BottomRight = 5,
  Center = 6
};
enum class AdmobBannerSize { STANDARD = 0, ADAPTIVE = 1 };
enum class LevelPlayBannerPosition { TOP = 1, BOTTOM = 2 };
enum class LevelPlayBannerSize { BANNER = 0, LARGE = 1, RECTANGLE = 2, SMART = 3 };
enum class ScreenOrientation { Portrait = 0, Landscape = 1 };

const char* ToString(AdNetwork network);
const char* ToString(AdPhase phase);
const char* ToString(Region region);
const char* ToString(AdFormat format);
const char* ToString(AdLogContext context);

// Built once per run from the device locale.
class LocationInfo {
 public:
  LocationInfo() = default;
  // RUSSIA exactly for "RU"; an unknown or empty code is NON_RUSSIA.
  explicit LocationInfo(std::optional<std::string> countryCode);
  const std::optional<std::string>& countryCode() const { return _countryCode; }
  Region region() const { return _region; }

 private:
  std::optional<std::string> _countryCode;
  Region _region = Region::NON_RUSSIA;
};

// Request, fill and no-fill counters of one ad format; never reset during a run.
class Metrics {
 public:
  enum class AdMetric { REQUEST = 0, FILL = 1, NOFILL = 2 };

  // Counts METRIC; a fill or no-fill with no counted request still counts one request.
  void AddMetric(AdMetric metric) {
    ++m_values[static_cast<int>(metric)];
    const int answered = m_values[1] + m_values[2];
    if (m_values[0] < answered) m_values[0] = answered;
  }
  int GetValue(AdMetric metric) const { return m_values[static_cast<int>(metric)]; }

 private:
  std::array<int, 3> m_values{};
};

// One ad unit per paid ad phase.
struct PhasesAdId {
  std::string m_highCPM;
  std::string m_mediumCPM;
  std::string m_normalCPM;

  // The unit of PHASE: the high and medium tiers have their own, everything else the normal one.
  const std::string& ForPhase(std::optional<AdPhase> phase) const {
    if (phase == AdPhase::HIGH_CPM) return m_highCPM;
    if (phase == AdPhase::MEDIUM_CPM) return m_mediumCPM;
    return m_normalCPM;
  }
};

// The AdMob ad units of the app, per format.
struct AdmobPlacementIds {
  PhasesAdId m_banner;
  PhasesAdId m_interstitial;
  std::string m_rewarded;
  std::string m_rewardedInterstitial;
  std::string m_appOpenAd;
};

// The revenue AdMob reports for one paid event.
struct AdValue {
  long long valueMicros = 0;  // in millionths of the currency unit
  std::string currencyCode;
  int precision = 0;  // 0 unknown, 1 estimated, 2 publisher provided, 3 precise
};

// LevelPlay's record of one impression.
struct ImpressionData {
  std::string auctionId;
  std::string adUnit;  // the format
  std::string adNetwork;
  std::string instanceName;
  std::string instanceId;
  std::string placement;
  std::string country;
  std::optional<double> revenue;  // in US dollars
};

}  // namespace Quillborn
