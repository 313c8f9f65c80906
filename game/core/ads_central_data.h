// The reader of the game's ad placement values (content/data/ad_placements.json): how long
// after the app starts interstitials may come at all.
#pragma once

#include <string>

#include "game/core/ads_central.h"

namespace ads_central_data {

// data/ad_placements.json.
Vorozedo::AdsCentral::Settings Read();
// The same from a file at PATH, named NAME in messages.
Vorozedo::AdsCentral::Settings ReadFile(const std::string& path, const std::string& name);

}  // namespace ads_central_data
