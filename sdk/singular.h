// Stand-in for the Singular attribution SDK: custom events and ad-revenue records, appended to
// <data-dir>/attribution.jsonl by a background writer.
#pragma once

#include <string>
#include <vector>

#include "sdk/event_log.h"

namespace sdk {

// One paid ad impression, as the ad networks report it.
struct AdRevenue {
  std::string network;  // the ad platform: the mediation that served it
  std::string adUnit;
  std::string adFormat;
  std::string currency;
  double revenue = 0;
  // Defaulted, so a record that names only the fields above still names every one.
  std::string networkName = {};  // the network that filled it, inside the mediation
  std::string adUnitName = {};
  std::string impressionId = {};
  std::string placementName = {};
};

class Singular {
 public:
  // Records go to DATA_DIR/attribution.jsonl from now on.
  static void Initialize(const std::string& dataDir);
  // Thread-safe and cheap, like the analytics log.
  static void Event(std::string name, std::vector<Parameter> attributes);
  // Written as the event "ad_revenue" with the record's fields.
  static void AdRevenue(const sdk::AdRevenue& record);
  static void Flush();
  static std::string FilePath();
};

}  // namespace sdk
