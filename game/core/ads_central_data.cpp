#include "game/core/ads_central_data.h"

#include "engine/data/content.h"
#include "engine/data/data_file.h"

namespace ads_central_data {

namespace {
constexpr float kLongestWait = 3600;  // seconds: an hour without interstitials at most
}  // namespace

Vorozedo::AdsCentral::Settings Read() {
  return ReadFile(engine::Content::Path("data/ad_placements.json"), "data/ad_placements.json");
}

Vorozedo::AdsCentral::Settings ReadFile(const std::string& path, const std::string& name) {
  Vorozedo::AdsCentral::Settings s;
  const engine::DataFile file = engine::DataFile::Load(path, name);
  if (!file.loaded()) return s;
  s.interstitialsTime = file.InRange("interstitialsTime", 0.0f, kLongestWait, s.interstitialsTime);
  return s;
}

}  // namespace ads_central_data
