// The advertising customer, standing by at the middle of the counter, and its offer on a canvas
// of its own over the kitchen, handed to the roster.
#pragma once

#include "engine/core/transform.h"

namespace Vorozedo {
class ClientAdPopUp;
class ClientManager;
}  // namespace Vorozedo

namespace client_ad_builder {

// Builds both under DELIVERY_SCREEN and a new canvas, after the roster's slots are built, and
// gives MANAGER the offer.
Vorozedo::ClientAdPopUp* BuildClientAd(Vorozedo::ClientManager& manager, engine::Transform* deliveryScreen);

}  // namespace client_ad_builder
