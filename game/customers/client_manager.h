// The customers' places at the counter: spawning, sending away at closing time, the
// advertising customer's reward and where a finished box waits. For now the count of active
// customers and the flags the day flow reads.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace Vorozedo {

class ClientAdPopUp;

class ClientManager : public engine::Component {
 public:
  // Where a new deliver box is placed.
  engine::Ref<engine::Transform> deliveryPoint;
  engine::Ref<ClientAdPopUp> _clientAdPopUp;
  // Customers on their way in, waiting or being served.
  int _clientsActive = 0;
  // The advertising customer's reward: payments go onto the counter twice over.
  bool hasClientAdReward = false;

  void StartClientSpawn();
  // Sends away every customer who is not being served.
  void TryClientsLeave();
  bool IsClientActive() const { return _clientsActive > 0; }
  bool IsAttending() const { return _clientsActive > 0; }
  void SpawnAdClient();
  void SetHasCliendAdReward(bool val) { hasClientAdReward = val; }

  bool spawning() const { return spawning_; }
  int leaveRequests() const { return leaveRequests_; }
  bool adClientSpawned() const { return adClientSpawned_; }

 private:
  bool spawning_ = false;
  int leaveRequests_ = 0;
  bool adClientSpawned_ = false;
};

}  // namespace Vorozedo
