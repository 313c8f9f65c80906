// The money on the counter: a fixed set of pile places, each payment shared out among them in
// random portions. Only the display lives here: the accounts are the game controller's, and
// when the last pile is gone the counter display is set back to the accounted total.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Vorozedo {

class MoneyPile;
class MoneyTextSpawner;

class MoneySpawner : public engine::Component {
 public:
  struct Settings {
    int amountPortions = 5;  // random portions a payment is split into
    bool operator==(const Settings&) const = default;
  };
  Settings settings;

  engine::Ref<MoneyTextSpawner> _moneyTextSpawner;
  std::vector<engine::Ref<MoneyPile>> _piles;

  // Money was taken off the counter (the amount): a customer waiting for room may pay now.
  engine::Event<float> OnMoneyTaken;
  // A payment has been put on the counter (the tutorial's tap hand points at the first pile).
  engine::Event<> OnMoneyAdded;

  // Puts a payment on the counter; what finds no room is not shown.
  void AddMoney(float amount);
  // Whether AMOUNT fits in the room left on all the piles.
  bool FitsMoney(float amount) const;
  bool IsMoneySpawned() const { return !_pilesInUse.empty(); }
  // Every pile pays out all it shows, as when the shop closes.
  void TakeAll();
  void SpawnMoney(float amount);
  // A random pile that is not full, or the next one that is not; null when all are.
  MoneyPile* GetCurrentPile() const;
  void DespawnPile(MoneyPile* pile);
  void SpawnText(float amount, engine::Vector3 initPos);

  const std::vector<engine::Ref<MoneyPile>>& pilesInUse() const { return _pilesInUse; }

 private:
  std::vector<engine::Ref<MoneyPile>> _pilesInUse;
};

}  // namespace Vorozedo
