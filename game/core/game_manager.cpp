#include "game/core/game_manager.h"

#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/prefs/player_prefs.h"
#include "engine/tween/tweens.h"
#include "game/core/ads_central.h"
#include "game/core/progress_manager.h"
#include "game/customers/character_manager.h"
#include "game/customers/client_ad_pop_up.h"
#include "game/customers/client_manager.h"
#include "game/day/clock.h"
#include "game/day/day_glosary.h"
#include "game/economy/money_spawner.h"
#include "game/hud/dough_button.h"
#include "game/kitchen/screen_manager.h"
#include "game/ovens/oven.h"
#include "game/ovens/oven_selector.h"
#include "game/pizza/deliver_box.h"
#include "game/pizza/ingredient_manager.h"
#include "game/pizza/pizza.h"
#include "game/pizza/trash_can.h"
#include "game/shop_front/door_opening.h"
#include "game/tutorial/narrative_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "services/firebase_events_launcher.h"
#include "shell/audio_manager.h"
#include "shell/constants.h"
#include "shell/pop_up_rate.h"
#include "shell/scene_loader.h"
#include "shell/text_shake_tween.h"

namespace Vorozedo {

using engine::Log;

namespace {
int DaysPlayed() {
  ProgressManager* progress = ProgressManager::Instance();
  return progress ? progress->DaysPlayed() : 0;
}
}  // namespace

void GameManager::Start() {
  if (characterManager) characterManager->RefreshCharacterList();

  ProgressManager* progress = ProgressManager::Instance();
  _totalMoney = _visualMoney = progress ? progress->Money() : 0;
  UpdateVisualMoneyText(false);

  if (AudioManager* audio = AudioManager::Instance()) audio->GameMusic();
  if (FirebaseEventsLauncher* analytics = FirebaseEventsLauncher::Instance()) analytics->DayStartEvent(DaysPlayed());
  if (AdsCentral* ads = AdsCentral::Instance()) ads->ShowInterstitial(false);

  const bool allDone = TutorialManager::AllTutorialDoneS();
  bool makePizzaDone = false;
  if (!allDone) {
    if (tutorialManagerTemplate) {
      engine::GameObject* go = tutorialManagerTemplate.Instantiate(transform());
      tutorialManager_ = go->GetComponent<TutorialManager>();
    }
    if (!tutorialManager_) Log::Error("GameManager: the tutorial manager template makes no TutorialManager");
    makePizzaDone = IsTutorialDone(TutorialType::makePizza);
  }
  if (allDone || makePizzaDone) {
    SubscribeToEventsAfterTutorial();
    if (clock) clock->TryInitializeDayTimeWithRemoteConfig();
  }

  OnDestroyPizza.Subscribe(this, &GameManager::ShowSpawnDoughButton);
  if (doorOpening) doorOpening->OnOpen.Subscribe(this, &GameManager::SetGameActive);
}

void GameManager::OnApplicationQuit() { PlayerLeavesEvent(); }

float GameManager::TimeLeft() const {
  if (!clock) return 0;
  // The first pizza's clock starts only once its customer is served: until then the whole day is left.
  if (!IsTutorialDone(TutorialType::makePizza)) return clock->DayDuration;
  return clock->DayDuration - (engine::Time::time() - clock->startTime());
}

bool GameManager::IsTutorialDone(TutorialType type) const {
  if (!tutorialManager_) return true;
  return tutorialManager_->IsTutorialDone(type);
}

void GameManager::SetGameActive() {
  gameActive_ = true;
  dayOpenedAt_ = engine::Time::time();
}

void GameManager::SubscribeToEventsAfterTutorial() {
  Log::Info("Suscribing to Events");
  OnSpawnPizza.Subscribe(this, &GameManager::SubscribeToPizza);
  OnDestroyPizza.Subscribe(this, &GameManager::UnsubscribeToPizza);
  if (ovenSelector) {
    if (Oven* oven = ovenSelector->GetFirstFreeOven()) {
      subscribedOven_ = oven;
      oven->OnInsertPizza.Subscribe(this, &GameManager::HideTrashCanOnInsertOven);
      oven->OnExitPizza.Subscribe(this, &GameManager::ShowTrashCanOnExitOven);
    }
  }
  if (screenManager) screenManager->SubscribeToEvents();
  if (ingredientManager) ingredientManager->SubscribeToEvents();
  if (doorOpening) doorOpening->OnOpen.Subscribe(this, &GameManager::StartDay);
}

void GameManager::SubscribeToPizza(Pizza* pizza) {
  if (!pizza) return;
  pizza->SubscribeEvents();
  pizza->OnEndDough.Subscribe(this, &GameManager::ShowTrashCanOnDoughEnd);
}

void GameManager::UnsubscribeToPizza(Pizza* pizza) {
  if (!pizza) return;
  pizza->UnsubscribeEvents();
  if (trashCan) trashCan->Hide();
  pizza->OnEndDough.Unsubscribe(this, &GameManager::ShowTrashCanOnDoughEnd);
}

void GameManager::HideTrashCanOnInsertOven(Oven*) {
  if (trashCan) trashCan->Hide();
}

void GameManager::ShowTrashCanOnExitOven(Oven*) {
  if (trashCan) trashCan->Show();
}

void GameManager::ShowTrashCanOnDoughEnd(Pizza*) {
  if (trashCan) trashCan->Show();
}

// ---- Day flow ----

void GameManager::StartDay() {
  AdsCentral* ads = AdsCentral::Instance();
  if (ads && ads->IsRewardedLoaded() && clientManager) {
    clientManager->SpawnAdClient();
  } else {
    StartClientSpawn();
  }
  if (ads) ads->ShowBanner();
}

void GameManager::StartClientSpawn() {
  if (AdsCentral* ads = AdsCentral::Instance()) ads->GameCheck();
  if (clientManager) clientManager->StartClientSpawn();
  if (clock) clock->StartClock();
}

void GameManager::TryClose() {
  if (!closing_) {
    closing_ = true;
    if (clientManager) clientManager->TryClientsLeave();
  }
  const bool customerActive = clientManager && clientManager->IsClientActive();
  const bool narrativeDone = !narrativeManager || narrativeManager->IsTodaysNarrativeEventCompleted();
  if (!customerActive && narrativeDone) Close();
  if (gameActive_) Invoke(1, [this] { TryClose(); });
}

void GameManager::Close() {
  gameActive_ = false;
  if (moneySpawner && moneySpawner->IsMoneySpawned()) {
    TakeMoneyAndClose();
    return;
  }
  if (FirebaseEventsLauncher* analytics = FirebaseEventsLauncher::Instance())
    analytics->DayEndEvent(DaysPlayed(), _pizzasToday, _tipMoney, _paymentMoney);
  if (daySummary) {
    daySummary->StartRoutine(daySummary->SetValues(_paymentMoney, _tipMoney, _moneySpent, _pizzasToday));
  } else {
    Log::Error("GameManager: no day summary to close the day with");
  }
  if (AdsCentral* ads = AdsCentral::Instance()) ads->HideBanner();
}

void GameManager::TakeMoneyAndClose() {
  if (moneySpawner) moneySpawner->TakeAll();
  Invoke(1, [this] { Close(); });
}

// ---- Money ----

void GameManager::AddAndSpawnMoney(float amount, float tip) {
  // The payment lands on the next tween update, after the paying customer's own frame; the
  // accounts take it in the same step as the piles, so that the counter and the piles add up to
  // the accounts at every frame.
  engine::Tweens::DelayedCall(0, [this, amount, tip] {
    const float onCounter = MoneyForTheCounter(amount, tip);
    _adBonusMoney += onCounter - (amount + tip);
    _totalMoney += onCounter;
    _paymentMoney += amount;
    _tipMoney += tip;
    if (moneySpawner) moneySpawner->AddMoney(onCounter);
  }).SetTarget(this);
}

void GameManager::AddVisualMoney(float amount) {
  _visualMoney += amount;
  UpdateVisualMoneyText(true, 1);
}

void GameManager::SpendMoney(float m) {
  _moneySpent += m;
  _visualMoney -= m;
  _totalMoney -= m;
  UpdateVisualMoneyText(true, 0.5f);
}

void GameManager::SneakilyCalibrateVisualMoney() {
  _visualMoney = _totalMoney;
  UpdateVisualMoneyText(false);
}

std::string GameManager::FormatMoney(float value) {
  char buffer[48];
  if (value >= 1000) {
    std::snprintf(buffer, sizeof buffer, "%.0f", std::round(static_cast<double>(value)));
  } else {
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
  }
  return buffer;
}

void GameManager::UpdateVisualMoneyText(bool shake, float shakeMult) {
  if (moneyText) moneyText->SetText(FormatMoney(_visualMoney), shake, shakeMult);
}

// ---- Pizzas ----

void GameManager::SetDoughButtonShown(bool shown) {
  if (doughButton) doughButton->SetActive(shown);
}

void GameManager::SpawnDough() {
  SetDoughButtonShown(false);

  const float price = ingredientManager ? ingredientManager->settings.doughPrice : 0;
  _moneySpent += price;
  _visualMoney -= price;
  _totalMoney -= price;
  UpdateVisualMoneyText(true, 0.5f);

  if (!doughTemplate) {
    Log::Error("GameManager: no dough template to spawn a pizza from");
    return;
  }
  engine::Transform* parent = mainCamera ? mainCamera->transform() : nullptr;
  engine::GameObject* go = doughTemplate.Instantiate(parent);
  if (spawnPoint) {
    go->transform()->SetPosition(spawnPoint->position());
    go->transform()->SetEulerAngles(spawnPoint->eulerAngles());
  }
  activePizza = go->GetComponent<Pizza>();
  if (!activePizza) {
    Log::Error("GameManager: the dough template makes no Pizza");
    return;
  }
  OnSpawnPizza.Raise(activePizza.get());
}

void GameManager::ShowSpawnDoughButton(Pizza*) { SetDoughButtonShown(true); }

void GameManager::MovePizzaToBox() {
  // One box per pizza: a pizza already boxed is not boxed again.
  if (!activePizza || activePizza->inBox()) return;
  if (!deliverBoxTemplate) {
    Log::Error("GameManager: no deliver box template");
    return;
  }
  engine::Transform* parent = clientManager ? clientManager->deliveryPoint.get() : nullptr;
  engine::GameObject* go = deliverBoxTemplate.Instantiate(parent);
  DeliveryBox = go->GetComponent<DeliverBox>();
  if (DeliveryBox) activePizza->MoveToBox(DeliveryBox.get(), 0.25f);
}

// ---- Rewarded ads ----

float GameManager::MoneyForTheCounter(float amount, float tip) const {
  const bool doubled = clientManager && clientManager->hasClientAdReward;
  return (doubled ? 2 : 1) * (amount + tip);
}

void GameManager::Rewarded() {
  if (AdsCentral* ads = AdsCentral::Instance()) ads->ShowRewarded(MyRewards::extraMoney);
}

void GameManager::SolveRewarded(MyRewards reward) {
  switch (reward) {
    case MyRewards::clientAd:
      if (clientManager && clientManager->_clientAdPopUp) clientManager->_clientAdPopUp->Reward();
      break;
    case MyRewards::extraMoney:
      if (daySummary) daySummary->Reward();
      break;
  }
}

// ---- Rating ----

void GameManager::Rate() {
  engine::PlayerPrefs::SetInt(ProgressManager::COMPLETITIONS_KEY, 0);
  if (ratePopUp) ratePopUp->RateShow(true);
  pause_ = true;
}

bool GameManager::Rating() const { return ratePopUp && ratePopUp->shown; }

// ---- Leaving ----

void GameManager::PlayerLeavesEvent() {
  const float dayTimer = dayOpenedAt_ >= 0 ? engine::Time::time() - dayOpenedAt_ : 0;
  if (FirebaseEventsLauncher* analytics = FirebaseEventsLauncher::Instance())
    analytics->DayLeavesEvent(dayTimer, _pizzasToday, DaysPlayed());
}

void GameManager::MenuScene(bool /*pause*/) {
  engine::Tweens::Sequence().AppendInterval(3 * Constants::MENU_DELAY).AppendCallback([] {
    engine::Tweens::KillAll(false);
    if (SceneLoader* loader = SceneLoader::Instance()) {
      loader->LoadScene("Menu");
    } else {
      engine::SceneManager::LoadScene("Menu");
    }
  });
  if (AdsCentral* ads = AdsCentral::Instance()) ads->HideBanner();
}

void GameManager::BtnSound() { AudioManager::Play("button"); }

}  // namespace Vorozedo
