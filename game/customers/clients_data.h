// The reader of the customers' designer values (content/data/clients.json): the roster's
// timing and hop positions, each customer's own values and the places at the counter, every
// field read once and checked, the defaults kept otherwise.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/customers/client.h"
#include "game/customers/client_manager.h"

namespace clients_data {

struct ClientsData {
  Vorozedo::ClientManager::Settings manager;
  Vorozedo::Client::Settings client;
  // The customers' places on the delivery screen, local to it: where each customer's feet
  // stand behind the counter. Their count is the number of customers the shop holds at once.
  std::vector<engine::Vector2> slots{{-4.6f, -6.9f}, {-1.0f, -6.9f}, {2.6f, -6.9f}};

  bool operator==(const ClientsData&) const = default;
};

// The most customers at the counter at once.
constexpr size_t kMostSlots = 5;

// data/clients.json.
ClientsData Read();
// The same from a file at PATH, named NAME in messages.
ClientsData ReadFile(const std::string& path, const std::string& name);

}  // namespace clients_data
