#include "game/economy/money_spawner.h"

#include "game/core/game_manager.h"

namespace Vorozedo {

void MoneySpawner::AddMoney(float amount) {
  if (amount <= 0) return;
  _piles.push_back(amount);
  TakePile(_piles.size() - 1);
}

bool MoneySpawner::FitsMoney(float amount) const {
  float room = 0;
  for (float pile : _piles) room += _maxAmount - pile;
  // Room for a new pile too: until the counter's pile places are in, there is always one.
  return amount <= room + _maxAmount;
}

bool MoneySpawner::TakePile(size_t index) {
  if (index >= _piles.size()) return false;
  const float amount = _piles[index];
  if (GameManager* game = GameManager::Instance()) game->AddVisualMoney(amount);
  DespawnPile(index);
  OnMoneyTaken.Raise(amount);
  return true;
}

void MoneySpawner::TakeAll() {
  while (!_piles.empty()) TakePile(_piles.size() - 1);
}

void MoneySpawner::DespawnPile(size_t index) {
  _piles.erase(_piles.begin() + static_cast<std::ptrdiff_t>(index));
  if (_piles.empty())
    if (GameManager* game = GameManager::Instance()) game->SneakilyCalibrateVisualMoney();
}

}  // namespace Vorozedo
