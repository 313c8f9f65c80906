// The end-of-day summary. Until its panel is in, it takes the day's figures once the last
// customer has gone, and closes the day in the progress store: the day advanced and its net paid
// together, and saved. A watched ad's bonus is paid when it comes; closing lets the shop door close.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace Vorozedo {

class DoorClosing;

class DayGlosary : public engine::Component {
 public:
  // The rewarded ad's bonus: the first sum until DAYS_REWARD_2 days are played, the second until
  // DAYS_REWARD_3, the third from then on.
  struct Settings {
    float rewardMoney1 = 40, rewardMoney2 = 80, rewardMoney3 = 120;
    int daysReward2 = 3, daysReward3 = 6;
    float timeToLeaveWithRewarded = 3;  // seconds the summary stays after the bonus
  };
  Settings settings;
  engine::Ref<DoorClosing> _doorClosing;

  // The summary's routine, started by the game controller's Close.
  engine::Routine SetValues(float payments, float tips, float moneySpent, int pizzas);
  void RewardedAd();
  // The rewarded ad for the bonus was watched.
  void Reward();
  void DisappearAnimation();

  bool shown() const { return shown_; }
  float earnings() const { return _earnings; }
  float currentRewardMoney() const { return _currentRewardMoney; }
  // The figures handed to SetValues.
  float payments() const { return payments_; }
  float tips() const { return tips_; }
  float moneySpent() const { return moneySpent_; }
  int pizzas() const { return pizzas_; }

 private:
  float _earnings = 0;
  float _currentRewardMoney = 0;
  float payments_ = 0, tips_ = 0, moneySpent_ = 0;
  int pizzas_ = 0;
  bool shown_ = false;
  bool rewarded_ = false;
};

}  // namespace Vorozedo
