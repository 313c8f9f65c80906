// Watches the day's money at the end of every frame: the counter display plus the money lying
// on the piles must equal the money the day began with plus its accounts (payments + tips +
// ad bonus - spending), and so must the controller's total.
#pragma once

#include <cmath>
#include <sstream>
#include <string>

#include "engine/core/component.h"
#include "engine/core/time.h"
#include "game/core/game_manager.h"
#include "tests/game/economy/money_fixture.h"

namespace forno_test {

class AccountsWatch : public engine::Component {
 public:
  void Awake() override { opening_ = Game()->totalMoney() - Accounts(); }
  void LateUpdate() override {
    Vorozedo::GameManager* game = Game();
    if (!game || !game->moneySpawner) return;
    ++frames_;
    if (!firstMismatch_.empty()) return;
    const float accounts = opening_ + Accounts();
    const float shown = game->visualMoney() + MoneyOnTheCounter(*game->moneySpawner);
    if (std::abs(shown - accounts) > kCent || std::abs(game->totalMoney() - accounts) > kCent) {
      std::ostringstream what;
      what << "at " << engine::Time::time() << " s: counter " << game->visualMoney() << " + piles "
           << MoneyOnTheCounter(*game->moneySpawner) << ", total " << game->totalMoney() << ", accounts " << accounts;
      firstMismatch_ = what.str();
    }
  }

  int frames() const { return frames_; }
  // Empty while every frame added up; else the first frame that did not.
  const std::string& firstMismatch() const { return firstMismatch_; }

 private:
  static constexpr float kCent = 0.005f;
  static Vorozedo::GameManager* Game() { return Vorozedo::GameManager::Instance(); }
  static float Accounts() {
    const Vorozedo::GameManager* g = Game();
    return g->paymentMoney() + g->tipMoney() + g->adBonusMoney() - g->moneySpent();
  }

  float opening_ = 0;
  int frames_ = 0;
  std::string firstMismatch_;
};

}  // namespace forno_test
