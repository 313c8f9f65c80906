// Passes the app's one privacy setting, the child-directed flag, to the ad networks that AdMob
// mediates, just before AdMob starts. Each network's consent call goes through its bridge below;
// the bridges keep what each network was last told, which is what the network's SDK would hold.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Quillborn {

class MediatedNetworksUserConsent {
 public:
  // Child-directed: no consent and an age-restricted user everywhere; otherwise consent given.
  static void SetConsent(bool tagForChildDirectedTreatment);
};

// What the mediated networks hold; nothing until first told.
struct MediatedNetworksConsentState {
  enum class LiftoffConsent { OPTED_IN, OPTED_OUT };
  std::optional<bool> appLovinHasUserConsent;
  std::optional<bool> appLovinIsAgeRestrictedUser;
  std::optional<int> pangleGdprConsent;  // 1 consent given, 0 refused
  std::optional<LiftoffConsent> liftoffConsentStatus;
  std::optional<std::string> liftoffConsentMessageVersion;
  std::optional<std::vector<std::string>> metaDataProcessingOptions;

  static MediatedNetworksConsentState& Get();
  static void ResetForTests() { Get() = {}; }
};

namespace AppLovin {
void SetHasUserConsent(bool consent);
void SetIsAgeRestrictedUser(bool restricted);
}  // namespace AppLovin

namespace Pangle {
void SetGDPRConsent(int consent);
}  // namespace Pangle

namespace LiftoffMonetize {
void UpdateConsentStatus(MediatedNetworksConsentState::LiftoffConsent status, const std::string& messageVersion);
}  // namespace LiftoffMonetize

namespace AudienceNetwork {
// The bridge to Meta Audience Network's settings ("com.facebook.ads.AdSettings").
class AdSettings {
 public:
  static void SetDataProcessingOptions(const std::vector<std::string>& options);
};
}  // namespace AudienceNetwork

}  // namespace Quillborn
