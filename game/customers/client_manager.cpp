#include "game/customers/client_manager.h"

#include "engine/core/log.h"
#include "game/customers/client_ad_pop_up.h"

namespace Vorozedo {

void ClientManager::StartClientSpawn() {
  spawning_ = true;
  engine::Log::Info("Customers: spawning started");
}

void ClientManager::TryClientsLeave() {
  ++leaveRequests_;
  engine::Log::Info("Customers: waiting customers sent away");
}

void ClientManager::SpawnAdClient() {
  adClientSpawned_ = true;
  if (_clientAdPopUp) _clientAdPopUp->PopIn();
}

}  // namespace Vorozedo
