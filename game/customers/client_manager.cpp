/*
 * Runs the counter as a pool of Client slots, where an inactive game object means a free place.
 * SpawnRoutine counts _clientSpawnTimer up to the interval and then asks BringInNext to fill slots
 * from the narrative, or with a plain customer when there is none. Customers report back through
 * ClientLeaves, which frees the slot and may move the timer forward. _clientsActive follows the
 * switching done in SpawnClient and DespawnClient, so slots should be switched through those two.
 */
#include "game/customers/client_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/core/game_manager.h"
#include "game/customers/character_manager.h"
#include "game/customers/client.h"
#include "game/customers/client_ad.h"
#include "game/customers/client_ad_pop_up.h"
#include "game/customers/order.h"
#include "game/customers/order_manager.h"
#include "game/tutorial/narrative_manager.h"

namespace Vorozedo {

bool ClientManager::DayRunning() {
  const GameManager* game = GameManager::Instance();
  if (!game || !game->gameActive()) return false;
  // The day's script plays out even after the shop has begun to close.
  const NarrativeManager* narrative = game->narrativeManager.get();
  return !game->closing() || (narrative && !narrative->IsTodaysNarrativeEventCompleted());
}

void ClientManager::StartClientSpawn() {
  // The timer starts almost full: with an interval of 9 and a draw of 0.4 it begins at 8.6, and
  // the first customer comes 0.4 s later.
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
      // Checked after each frame's wait too, so nobody comes in when the day ends in the middle of
      // an interval.
      if (!DayRunning()) {
        spawning_ = false;
        co_return;
      }
      co_await engine::NextFrame{};
    }
    // With every place taken nobody can come in: the interval starts again, as after a spawn.
    // A scripted scene waiting for its places is tried again on the next frame.
    if (BringInNext()) _clientSpawnTimer = 0;
    co_await engine::NextFrame{};
  }
  spawning_ = false;
}

// Counts only slots that exist and are switched off; an empty reference is not a free place.
int ClientManager::FreeSlots() const {
  return static_cast<int>(std::count_if(_clients.begin(), _clients.end(), [](const engine::Ref<Client>& slot) {
    return slot && !slot->gameObject()->activeSelf();
  }));
}

bool ClientManager::BringInNext() {
  const GameManager* game = GameManager::Instance();
  NarrativeManager* narrative = game ? game->narrativeManager.get() : nullptr;
  if (!narrative) {
    // Without a narrative, a full counter still returns true, which makes the caller start a new
    // interval.
    if (Client* client = SpawnClient()) client->Enter(false);
    return true;
  }
  // A scene comes in whole, and one at a time: they share the speech bubble.
  if (const CharacterInteraction* next = narrative->PeekNextCharacterInteraction()) {
    // Capped at the number of slots, or a scene larger than the counter would wait forever: five
    // characters at three slots need three. The max below asks for at least one place even when
    // the list is empty.
    const int needed = std::min(static_cast<int>(next->Characters.size()), static_cast<int>(_clients.size()));
    if (FreeSlots() < std::max(needed, 1) || (next->IsScene() && narrative->playingScene())) return false;
  } else if (FreeSlots() == 0) {
    return true;
  }
  const CharacterInteraction interaction = narrative->GetNextCharacterInteraction();
  std::vector<Client*> customers;
  for (CharacterData* character : interaction.Characters) {
    Client* client = SpawnClient();
    if (!client) {
      // Left out: free for a later customer.
      engine::Log::Warning("ClientManager: no place at the counter for " + character->name() + " of a scripted scene");
      if (CharacterManager* cast = CharacterManager::Instance()) cast->FreeCharacter(character);
      continue;
    }
    // Only the ordering character can get the scripted order and hidden ingredients; the others
    // come as companions. A random order leaves visit.order as it was built.
    const bool orders = character == interaction.CharacterOrdering;
    Client::Visit visit;
    visit.character = character;
    if (orders && !interaction.IsRandomOrder) visit.order = ScriptedOrder(interaction.PizzaIngredients);
    visit.hiddenIngredients = orders && interaction.InvisibleIngredients;
    visit.silhouette = interaction.InvisibleCharacter;
    visit.inScene = interaction.IsScene();
    visit.companion = !orders;
    client->Enter(visit);
    customers.push_back(client);
  }
  // The scene receives only the customers who found a place, so this list may be shorter than
  // interaction.Characters.
  if (interaction.IsScene()) narrative->PlayScene(interaction, customers);
  return true;
}

// The slot is switched on and counted before it is returned, so the next call in the same frame
// finds a different one. The caller still has to call Enter.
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
  // A slot already off is ignored, which keeps _clientsActive from being lowered twice for one
  // customer.
  if (!client || !client->gameObject()->activeSelf()) return;
  client->gameObject()->SetActive(false);
  --_clientsActive;
}

void ClientManager::ClientLeaves(int index) {
  DespawnClient(GetClient(index));
  // An emptied shop shortens the wait but never lengthens it. With an interval of 9, a cooldown of
  // 3 and the timer at 2, 7 s remain, so the timer jumps to 6 and 3 s are left; at 7 it stays put.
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
  // The paper holds one order at a time, so a busy one is left alone.
  if (!paper || paper->IsActive()) return;
  for (const engine::Ref<Client>& slot : _clients)
    if (slot && slot->AwaitingPizza()) {
      paper->SetUpAndAccept(slot->ingredientMask(), slot->look());
      return;
    }
}

// An index that matches no slot, such as -1, puts all of them back.
void ClientManager::SelectClient(int idx) {
  for (size_t i = 0; i < _clients.size(); ++i)
    if (Client* slot = _clients[i].get()) slot->MoveOrder(static_cast<int>(i) == idx);
}

// This overload raises OnClientSelected and passes false to Select; the one taking an index passes
// true and raises nothing. Null clears the selection here.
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

// Past the interval, so the routine's inner wait is skipped. It has an effect only while the
// routine runs, as StartClientSpawn sets the timer anew.
void ClientManager::ForceTutorialOvenClient() { _clientSpawnTimer = settings.timeBetweenClients + 1; }

// With no advertising customer in the scene, the offer opens at once by itself.
void ClientManager::SpawnAdClient() {
  if (!_clientAdPopUp) return;
  if (ClientAd* ad = _clientAdPopUp->_clientAd.get()) {
    ad->Enter();
  } else {
    _clientAdPopUp->PopIn();
  }
}

}  // namespace Vorozedo
