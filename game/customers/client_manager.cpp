#include "game/customers/client_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/core/game_manager.h"
#include "game/customers/client.h"
#include "game/customers/client_ad.h"
#include "game/customers/client_ad_pop_up.h"
#include "game/customers/order.h"
#include "game/customers/order_manager.h"

namespace Vorozedo {

bool ClientManager::DayRunning() {
  const GameManager* game = GameManager::Instance();
  return game && game->gameActive() && !game->closing();
}

void ClientManager::StartClientSpawn() {
  _clientSpawnTimer = settings.timeBetweenClients - engine::Random::Range(0.25f, 0.5f);
  // One routine at a time: a restart (the tutorial's customer leaving) replaces the running one.
  if (spawning_) StopRoutine(spawnRoutine_);
  spawnRoutine_ = StartRoutine(SpawnRoutine());
}

engine::Routine ClientManager::SpawnRoutine() {
  spawning_ = true;
  co_await engine::NextFrame{};
  while (DayRunning()) {
    while (_clientSpawnTimer < settings.timeBetweenClients) {
      _clientSpawnTimer += engine::Time::deltaTime();
      if (!DayRunning()) {
        spawning_ = false;
        co_return;
      }
      co_await engine::NextFrame{};
    }
    // With every place taken nobody can come in: the interval starts again, as after a spawn.
    if (Client* client = SpawnClient()) client->Enter(false);
    _clientSpawnTimer = 0;
    co_await engine::NextFrame{};
  }
  spawning_ = false;
}

Client* ClientManager::SpawnClient() {
  for (const engine::Ref<Client>& slot : _clients) {
    if (!slot || slot->gameObject()->activeSelf()) continue;
    slot->gameObject()->SetActive(true);
    ++_clientsActive;
    return slot.get();
  }
  return nullptr;
}

void ClientManager::DespawnClient(Client* client) {
  if (!client || !client->gameObject()->activeSelf()) return;
  client->gameObject()->SetActive(false);
  --_clientsActive;
}

void ClientManager::ClientLeaves(int index) {
  DespawnClient(GetClient(index));
  const float stillToWait = settings.timeBetweenClients - _clientSpawnTimer;
  if (_clientsActive == 0 && stillToWait > settings.instantClientCooldown)
    _clientSpawnTimer = settings.timeBetweenClients - settings.instantClientCooldown;
}

void ClientManager::TryClientsLeave() {
  for (const engine::Ref<Client>& slot : _clients)
    if (slot && slot->Popped() && !slot->Attended() && slot->CanLeave()) slot->LeaveForced();
}

void ClientManager::OfferWaitingOrder() {
  GameManager* game = GameManager::Instance();
  Order* paper = game && game->orderManager ? game->orderManager->order.get() : nullptr;
  if (!paper || paper->IsActive()) return;
  for (const engine::Ref<Client>& slot : _clients)
    if (slot && slot->AwaitingPizza()) {
      paper->SetUpAndAccept(slot->ingredientMask());
      return;
    }
}

void ClientManager::SelectClient(int idx) {
  for (size_t i = 0; i < _clients.size(); ++i)
    if (Client* slot = _clients[i].get()) slot->MoveOrder(static_cast<int>(i) == idx);
}

void ClientManager::SetActiveClient(Client* c) {
  _selectedClient = c;
  if (!c) return;
  c->Select(false);
  OnClientSelected.Raise(c);
}

void ClientManager::SetActiveClient(int index) {
  _selectedClient = GetClient(index);
  if (_selectedClient) _selectedClient->Select(true);
}

Client* ClientManager::GetActiveClient() const { return _selectedClient.get(); }

Client* ClientManager::GetFirstActiveClient() const {
  for (const engine::Ref<Client>& slot : _clients)
    if (slot && slot->gameObject()->activeSelf()) return slot.get();
  return nullptr;
}

Client* ClientManager::GetClient(int index) const {
  if (index < 0 || index >= static_cast<int>(_clients.size())) return nullptr;
  return _clients[static_cast<size_t>(index)].get();
}

void ClientManager::TutorialClient() {
  if (Client* client = SpawnClient()) client->Enter(true);
}

void ClientManager::ForceTutorialOvenClient() { _clientSpawnTimer = settings.timeBetweenClients + 1; }

void ClientManager::SpawnAdClient() {
  if (!_clientAdPopUp) return;
  if (ClientAd* ad = _clientAdPopUp->_clientAd.get()) {
    ad->Enter();
  } else {
    _clientAdPopUp->PopIn();
  }
}

}  // namespace Vorozedo
