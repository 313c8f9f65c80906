/*
 * Splits a payment by random weights and pours each portion into randomly picked piles, spilling
 * what one pile cannot hold into another. _pilesInUse ties the methods together: SpawnMoney lists
 * a pile when money lands on it, DespawnPile strikes it off, and the call that leaves the list
 * empty has the game calibrate the visual money.
 */
#include "game/economy/money_spawner.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "game/core/game_manager.h"
#include "game/economy/money_pile.h"
#include "game/economy/money_text_spawner.h"

namespace Vorozedo {

namespace {
constexpr float kLeast = 0.01f;  // amounts below this are not worth a picture
}  // namespace

void MoneySpawner::AddMoney(float amount) {
  if (amount <= kLeast) return;
  std::vector<int> weights(static_cast<size_t>(std::max(1, settings.amountPortions)));
  int sum = 0;
  // Weights 10, 20, 30, 40 and 0 sum to 100, so a payment of 50 becomes portions of 5, 10, 15, 20
  // and 0; SpawnMoney returns at once for the 0.
  for (int& w : weights) sum += w = engine::Random::Range(0, 100);
  for (int w : weights) {
    // All weights 0: the whole payment goes as one portion.
    const float portion = sum > 0 ? static_cast<float>(w) / static_cast<float>(sum) * amount : amount;
    SpawnMoney(portion);
    if (sum == 0) break;
  }
  for (auto& pile : _piles)
    if (pile && pile->gameObject()->activeSelf()) pile->AnimatePile();
  OnMoneyAdded.Raise();
}

bool MoneySpawner::FitsMoney(float amount) const {
  float room = 0;
  // Clamped at 0 so that an overfilled pile does not eat into the room of the others.
  for (const auto& pile : _piles)
    if (pile) room += std::max(0.0f, pile->maxAmount() - pile->CurrentAmount);
  return amount <= room;
}

void MoneySpawner::SpawnMoney(float amount) {
  while (amount > kLeast) {
    MoneyPile* pile = GetCurrentPile();
    if (!pile) return;
    // Set empties the pile before its room is measured below.
    if (!pile->gameObject()->activeSelf()) {
      pile->Set();
      pile->gameObject()->SetActive(true);
    }
    if (std::none_of(_pilesInUse.begin(), _pilesInUse.end(), [pile](const auto& p) { return p.get() == pile; }))
      _pilesInUse.push_back(pile);
    const float room = pile->maxAmount() - pile->CurrentAmount;
    if (amount <= room) {
      pile->Add(amount);
      return;
    }
    // With room for 30 and 50 to place, 30 fills this pile and the other 20 go round the loop to
    // another one.
    pile->Add(room);
    amount -= room;
  }
}

MoneyPile* MoneySpawner::GetCurrentPile() const {
  if (_piles.empty()) return nullptr;
  const int count = static_cast<int>(_piles.size());
  const int picked = engine::Random::Range(0, count);
  // One full round from the picked place: with 4 piles and a pick of 2 the order is 2, 3, 0, 1.
  for (int k = 0; k < count; ++k) {
    MoneyPile* pile = _piles[static_cast<size_t>((picked + k) % count)];
    if (pile && !pile->isFull()) return pile;
  }
  return nullptr;
}

void MoneySpawner::TakeAll() {
  for (auto& pile : _piles)
    if (pile && pile->gameObject()->activeSelf()) pile->TakeAll();
}

void MoneySpawner::DespawnPile(MoneyPile* pile) {
  if (!pile) return;
  pile->gameObject()->SetActive(false);
  // Dead references go too; one left behind would keep the list from emptying and hold back the
  // calibration below.
  std::erase_if(_pilesInUse, [pile](const auto& p) { return p.get() == pile || !p; });
  if (_pilesInUse.empty())
    if (GameManager* game = GameManager::Instance()) game->SneakilyCalibrateVisualMoney();
}

void MoneySpawner::SpawnText(float amount, engine::Vector3 initPos) {
  if (_moneyTextSpawner) _moneyTextSpawner->SpawnText(amount, initPos);
}

}  // namespace Vorozedo
