#include "game/day/day_glosary.h"

#include "engine/core/log.h"
#include "game/core/ads_central.h"
#include "game/core/game_manager.h"
#include "game/core/progress_manager.h"
#include "game/customers/character_manager.h"
#include "game/customers/client_manager.h"
#include "game/shop_front/door_closing.h"
#include "services/firebase_events_launcher.h"
#include "shell/audio_manager.h"

namespace Vorozedo {

engine::Routine DayGlosary::SetValues(float payments, float tips, float moneySpent, int pizzas) {
  payments_ = payments;
  tips_ = tips;
  moneySpent_ = moneySpent;
  pizzas_ = pizzas;
  shown_ = true;

  GameManager* game = GameManager::Instance();
  while (game && game->clientManager && game->clientManager->IsAttending()) co_await engine::NextFrame();

  if (AudioManager* audio = AudioManager::Instance()) audio->NextPart();
  ProgressManager* progress = ProgressManager::Instance();
  if (game && game->characterManager) game->characterManager->SaveAllRates();
  _earnings = payments + tips - moneySpent;
  if (progress) progress->CloseDay(_earnings);
  const int days = progress ? progress->DaysPlayed() : 1;
  _currentRewardMoney = days < settings.daysReward2   ? settings.rewardMoney1
                        : days < settings.daysReward3 ? settings.rewardMoney2
                                                      : settings.rewardMoney3;
  engine::Log::Info("Day summary: takings " + std::to_string(payments + tips) + ", expenses " +
                    std::to_string(moneySpent) + ", net " + std::to_string(_earnings));
}

void DayGlosary::RewardedAd() {
  if (AdsCentral* ads = AdsCentral::Instance()) ads->ShowRewarded(MyRewards::extraMoney);
}

void DayGlosary::Reward() {
  if (rewarded_) return;
  rewarded_ = true;
  AudioManager::Play("cash");
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayPitchedSound("mammaMia", 1);
  _earnings += _currentRewardMoney;
  if (ProgressManager* progress = ProgressManager::Instance(); progress && _currentRewardMoney > 0) {
    progress->AddCurrency(_currentRewardMoney, CurrencyType::MONEY);
    progress->SaveNow();
  }
  Invoke(settings.timeToLeaveWithRewarded, [this] { DisappearAnimation(); });
}

void DayGlosary::DisappearAnimation() {
  if (!shown_) return;
  shown_ = false;
  if (_doorClosing) _doorClosing->DoorCloses();
}

}  // namespace Vorozedo
