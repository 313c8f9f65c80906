/*
 * Passes one child-directed flag on to the mediated networks in the form each setting takes: true
 * withholds consent and marks the user as age restricted, false grants consent.
 */
#include "ads/admob/mediated_networks_user_consent.h"

#include "sdk/ads_sandbox/unit_ads.h"

namespace Quillborn {

void MediatedNetworksUserConsent::SetConsent(bool childDirected) {
  using sdk::unitads::MediatedNetworks;
  MediatedNetworks::SetAppLovinHasUserConsent(!childDirected);
  MediatedNetworks::SetAppLovinIsAgeRestrictedUser(childDirected);
  MediatedNetworks::SetPangleGdprConsent(childDirected ? 0 : 1);
  MediatedNetworks::SetLiftoffConsent(
      childDirected ? sdk::unitads::LiftoffConsent::OptedOut : sdk::unitads::LiftoffConsent::OptedIn, "");
  if (!childDirected) MediatedNetworks::SetMetaDataProcessingOptions({});
}

}  // namespace Quillborn
