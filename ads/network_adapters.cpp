#include "ads/network_adapters.h"

#include "ads/admob/admob_ads_system.h"
#include "ads/levelplay/level_play_ads_system.h"

namespace Quillborn {

IAdsSystem* AttachNetworkAdapter(engine::GameObject& object, AdNetwork network) {
  if (network == AdNetwork::LEVELPLAY) return object.AddComponent<LevelPlayAdsSystem>();
  return object.AddComponent<AdmobAdsSystem>();
}

}  // namespace Quillborn
