#include "ads/mediated_networks_user_consent.h"

#include "engine/core/log.h"

namespace Quillborn {

namespace {
const char* YesNo(bool value) { return value ? "true" : "false"; }
}  // namespace

void MediatedNetworksUserConsent::SetConsent(bool childDirected) {
  using LiftoffConsent = MediatedNetworksConsentState::LiftoffConsent;
  AppLovin::SetHasUserConsent(!childDirected);
  AppLovin::SetIsAgeRestrictedUser(childDirected);
  Pangle::SetGDPRConsent(childDirected ? 0 : 1);
  LiftoffMonetize::UpdateConsentStatus(childDirected ? LiftoffConsent::OPTED_OUT : LiftoffConsent::OPTED_IN, "");
  // Meta is told only when there is nothing to restrict.
  if (!childDirected) AudienceNetwork::AdSettings::SetDataProcessingOptions({});
}

MediatedNetworksConsentState& MediatedNetworksConsentState::Get() {
  static MediatedNetworksConsentState state;
  return state;
}

void AppLovin::SetHasUserConsent(bool consent) {
  MediatedNetworksConsentState::Get().appLovinHasUserConsent = consent;
  engine::Log::Info(std::string("AppLovin: has user consent ") + YesNo(consent));
}

void AppLovin::SetIsAgeRestrictedUser(bool restricted) {
  MediatedNetworksConsentState::Get().appLovinIsAgeRestrictedUser = restricted;
  engine::Log::Info(std::string("AppLovin: age-restricted user ") + YesNo(restricted));
}

void Pangle::SetGDPRConsent(int consent) {
  MediatedNetworksConsentState::Get().pangleGdprConsent = consent;
  engine::Log::Info("Pangle: GDPR consent " + std::to_string(consent));
}

void LiftoffMonetize::UpdateConsentStatus(MediatedNetworksConsentState::LiftoffConsent status,
                                          const std::string& messageVersion) {
  auto& state = MediatedNetworksConsentState::Get();
  state.liftoffConsentStatus = status;
  state.liftoffConsentMessageVersion = messageVersion;
  engine::Log::Info(std::string("Liftoff Monetize: consent ") +
                    (status == MediatedNetworksConsentState::LiftoffConsent::OPTED_IN ? "opted in" : "opted out"));
}

void AudienceNetwork::AdSettings::SetDataProcessingOptions(const std::vector<std::string>& options) {
  MediatedNetworksConsentState::Get().metaDataProcessingOptions = options;
  engine::Log::Info("Meta Audience Network: setDataProcessingOptions with " + std::to_string(options.size()) +
                    " options");
}

}  // namespace Quillborn
