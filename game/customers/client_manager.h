// The customers' places at the counter: a fixed row of Client slots switched on when a
// customer comes in and off when it leaves, the routine that brings a new customer at a steady
// interval while the shop is open (sooner once the shop has emptied), the customer whose order
// is open, the advertising customer's reward and where a finished box waits.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"

namespace Vorozedo {

class Client;
class ClientAdPopUp;

class ClientManager : public engine::Component {
 public:
  // The designer's values (content/data/clients.json, read by clients_data); the only defaults.
  struct Settings {
    // Seconds between two customers, all day and every day.
    float timeBetweenClients = 9;
    // The longest wait for the next customer once the shop is empty.
    float instantClientCooldown = 3;
    // Where a customer shows up before hopping in, and its hop targets (it hops to the second),
    // local to its place at the counter.
    engine::Vector3 startPosition{0, -6, 0};
    std::vector<engine::Vector3> targetPositions{{0, -3, 0}, {0, 0, 0}};

    bool operator==(const Settings&) const = default;
  } settings;

  // Scene data, set by the builder: the slots (a slot's index is its place in the list).
  std::vector<engine::Ref<Client>> _clients;
  // Where a new deliver box is placed.
  engine::Ref<engine::Transform> deliveryPoint;
  engine::Ref<ClientAdPopUp> _clientAdPopUp;

  // Slots switched on.
  int _clientsActive = 0;
  // Seconds since the last customer came in.
  float _clientSpawnTimer = 0;
  // The advertising customer's reward: payments go onto the counter twice over.
  bool hasClientAdReward = false;

  // A customer has reached its place.
  engine::Event<Client*> OnClientEnter;
  // The player has opened a customer's order.
  engine::Event<Client*> OnClientSelected;

  // The day starts: the first customer comes 0.25 to 0.5 s later, then one every interval.
  void StartClientSpawn();
  // Switches on the first free slot; none when every slot is on.
  Client* SpawnClient();
  void DespawnClient(Client* client);
  // Called by a customer once it has left.
  void ClientLeaves(int index);
  // The shop closes: every present customer who is not being served is sent away.
  void TryClientsLeave();
  // A served customer has left: the first one still waiting for its pizza gets its order put on
  // the paper, which also offers the dough for it. Without this a second order taken while the
  // paper was busy could never be made, and its customer, who keeps its patience, would keep the
  // shop from closing.
  void OfferWaitingOrder();
  // Brings slot IDX to the front and puts every other slot back.
  void SelectClient(int idx);
  void SetActiveClient(Client* c);
  void SetActiveClient(int index);
  Client* GetActiveClient() const;
  bool IsClientNull() const { return !GetActiveClient(); }
  bool IsClientActive() const { return _clientsActive > 0; }
  bool IsAttending() const { return _clientsActive > 0; }
  Client* GetFirstActiveClient() const;
  Client* GetClient(int index) const;
  // The scripted tutorial's customer, who never loses patience.
  void TutorialClient();
  // The routine spawns on its next step.
  void ForceTutorialOvenClient();
  void SpawnAdClient();
  void SetHasCliendAdReward(bool val) { hasClientAdReward = val; }

  // The spawning routine is running.
  bool spawning() const { return spawning_; }

 private:
  engine::Routine SpawnRoutine();
  // Brings in the customers of the narrative's next interaction (one random customer when the
  // day's script is done); false while a scripted one waits for its places.
  bool BringInNext();
  int FreeSlots() const;
  // The day is open and its end has not begun, or its script is still to be played.
  static bool DayRunning();

  engine::Ref<Client> _selectedClient;
  engine::RoutineHandle spawnRoutine_;
  bool spawning_ = false;
};

}  // namespace Vorozedo
