// Reads the designer's ads configuration, data/ads.json: which formats are used, the request
// gaps, the banner's place and size, the debug and test switches, the ad unit ids and app key.
#pragma once

#include <string>

#include "ads/i_ads_system.h"

namespace ads_data {

inline constexpr const char* kFile = "data/ads.json";
inline constexpr float kMaxRequestGap = 3600;  // seconds
inline constexpr int kMaxAppOpenAdFrequency = 100;

Quillborn::AdsConfiguration Read();
Quillborn::AdsConfiguration ReadFile(const std::string& path, const std::string& name);

// An AdMob ad unit: "ca-app-pub-", 16 digits, "/", 10 digits.
bool IsAdmobAdUnit(const std::string& id);

}  // namespace ads_data
