// The reader of the order paper's and the order bubble's designer values
// (content/data/orders.json): every field read once and checked, the settings keeping their
// defaults otherwise.
#pragma once

#include <string>

#include "game/customers/order.h"
#include "game/customers/order_bubble.h"
#include "game/customers/order_manager.h"

namespace order_data {

struct Orders {
  Vorozedo::Order::Settings paper;
  Vorozedo::OrderBubble::Settings bubble;
  Vorozedo::OrderManager::Settings manager;
};

// data/orders.json.
Orders Read();
// The same from a file at PATH, named NAME in messages.
Orders ReadFile(const std::string& path, const std::string& name);

}  // namespace order_data
