#include "sdk/singular.h"

namespace sdk {

namespace {
EventLog& log() {
  static EventLog l{"attribution.jsonl"};
  return l;
}
}  // namespace

void Singular::Initialize(const std::string& dataDir) { log().Open(dataDir); }

void Singular::Event(std::string name, std::vector<Parameter> attributes) {
  log().Append(std::move(name), std::move(attributes));
}

void Singular::AdRevenue(const sdk::AdRevenue& record) {
  log().Append("ad_revenue", {{"ad_platform", record.network},
                              {"ad_unit", record.adUnit},
                              {"ad_format", record.adFormat},
                              {"ad_currency", record.currency},
                              {"ad_revenue", record.revenue},
                              {"ad_network_name", record.networkName},
                              {"ad_unit_name", record.adUnitName},
                              {"ad_impression_id", record.impressionId},
                              {"ad_placement_name", record.placementName}});
}

void Singular::Flush() { log().Flush(); }

std::string Singular::FilePath() { return log().path(); }

}  // namespace sdk
