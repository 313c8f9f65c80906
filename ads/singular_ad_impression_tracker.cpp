#include "ads/singular_ad_impression_tracker.h"

#include "ads/ads_manager.h"
#include "engine/core/engine.h"

namespace Quillborn {

void SingularAdImpressionTracker::Awake() {
  primary_ = Instance() == this;
  if (!primary_) {
    engine::Destroy(this);
    return;
  }
  AdsManager::OnPaidEvent_Admob.Subscribe(this, &SingularAdImpressionTracker::OnAdmobPaid);
  AdsManager::OnPaidEvent_LevelPlay.Subscribe(this, &SingularAdImpressionTracker::OnLevelPlayImpression);
}

void SingularAdImpressionTracker::OnDestroy() {
  AdsManager::OnPaidEvent_Admob.UnsubscribeAll(this);
  AdsManager::OnPaidEvent_LevelPlay.UnsubscribeAll(this);
}

sdk::AdRevenue SingularAdImpressionTracker::FromAdmob(const AdValue& value, const std::string& mediationAdapter) {
  sdk::AdRevenue r;
  r.network = "Admob";
  r.currency = value.currencyCode;
  // Micro-units to units, in single precision as the attribution service takes it.
  r.revenue = static_cast<float>(value.valueMicros) / 1000000.0f;
  r.networkName = mediationAdapter;
  return r;
}

sdk::AdRevenue SingularAdImpressionTracker::FromLevelPlay(const ImpressionData& impression) {
  sdk::AdRevenue r;
  r.network = "IronSource";
  r.currency = "USD";
  r.revenue = impression.revenue.value_or(0);
  r.networkName = impression.adNetwork;
  r.adUnit = impression.instanceId;
  r.adUnitName = impression.instanceName;
  r.impressionId = impression.auctionId;
  r.placementName = impression.placement;
  r.adFormat = impression.adUnit;
  return r;
}

void SingularAdImpressionTracker::OnAdmobPaid(const AdValue& value, const std::string& mediationAdapter) {
  sdk::Singular::AdRevenue(FromAdmob(value, mediationAdapter));
}

void SingularAdImpressionTracker::OnLevelPlayImpression(const ImpressionData& impression) {
  sdk::Singular::AdRevenue(FromLevelPlay(impression));
}

}  // namespace Quillborn
