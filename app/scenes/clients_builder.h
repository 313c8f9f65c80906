// The customers' places at the counter of the delivery screen: one slot per place from the
// designer's data, each with its customer's body, outline, waiting bubble and emojis, handed
// to the roster; and the counter's front drawn over them so a customer sinking behind it goes.
#pragma once

#include <vector>

#include "engine/core/transform.h"

namespace Vorozedo {
class Client;
class ClientManager;
}  // namespace Vorozedo

namespace clients_builder {

// Builds the slots under DELIVERY_SCREEN (each off until a customer comes in) and hands them,
// with the designer's settings, to MANAGER.
std::vector<Vorozedo::Client*> BuildClients(Vorozedo::ClientManager& manager, engine::Transform* deliveryScreen);

}  // namespace clients_builder
