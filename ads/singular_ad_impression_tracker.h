// Forwards every ad-revenue report of either network, as the ads manager relays it, to the
// attribution service as one ad-revenue record.
#pragma once

#include <string>

#include "ads/ads_types.h"
#include "engine/core/singleton.h"
#include "sdk/singular.h"

namespace Quillborn {

class SingularAdImpressionTracker : public engine::Singleton<SingularAdImpressionTracker> {
 public:
  void Awake() override;
  void OnDestroy() override;

  // The records the two kinds of report become.
  static sdk::AdRevenue FromAdmob(const AdValue& value, const std::string& mediationAdapter);
  static sdk::AdRevenue FromLevelPlay(const ImpressionData& impression);

 private:
  void OnAdmobPaid(const AdValue& value, const std::string& mediationAdapter);
  void OnLevelPlayImpression(const ImpressionData& impression);
  bool primary_ = false;
};

}  // namespace Quillborn
