// The money piles on the counter. For now each payment is one pile holding its amount, taken
// at once (there is no pile to tap yet): taking a pile moves its money onto the counter display,
// and when the last pile is gone the display is set back to the accounted total.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Vorozedo {

class MoneySpawner : public engine::Component {
 public:
  // Puts a payment on the counter; for now it is taken at once.
  void AddMoney(float amount);
  bool FitsMoney(float amount) const;
  bool IsMoneySpawned() const { return !_piles.empty(); }
  // Takes every pile, as if the player had tapped them all.
  void TakeAll();
  // Takes one pile; false when there is none.
  bool TakePile(size_t index);
  const std::vector<float>& piles() const { return _piles; }

  float _maxAmount = 1000;

  // Money was taken off the counter (the amount): a customer waiting for room may pay now.
  engine::Event<float> OnMoneyTaken;

 private:
  void DespawnPile(size_t index);
  std::vector<float> _piles;
};

}  // namespace Vorozedo
