// The game scene's hub: it holds every manager of the scene, starts the scene, spawns each new
// dough, keeps the day's money accounts and the money counter, opens the day when the shop
// door opens and closes it once the clock has run out and the last customer has left.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/singleton.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/core/game_types.h"
#include "game/core/object_template.h"

class PopUpRate;
class TextShakeTween;

namespace Vorozedo {

class CameraShake;
class CharacterManager;
class ClientManager;
class Clock;
class CookPostures;
class DayGlosary;
class DeliverBox;
class DoorClosing;
class DoorOpening;
class DoughButton;
class IngredientManager;
class LevelingManager;
class MoneySpawner;
class NarrativeManager;
class OrderManager;
class Oven;
class OvenSelector;
class Pizza;
class SatisfactionManager;
class ScreenManager;
class StoreManager;
class TrashCan;
class TutorialManager;

class GameManager : public engine::Singleton<GameManager> {
 public:
  // Scene references, set by the scene builder before the object starts; read-only to others.
  engine::Ref<ScreenManager> screenManager;
  engine::Ref<SatisfactionManager> satisfactionManager;
  engine::Ref<OrderManager> orderManager;
  engine::Ref<ClientManager> clientManager;
  engine::Ref<CharacterManager> characterManager;
  engine::Ref<IngredientManager> ingredientManager;
  engine::Ref<OvenSelector> ovenSelector;
  engine::Ref<LevelingManager> levelingManager;
  engine::Ref<StoreManager> storeManager;
  engine::Ref<MoneySpawner> moneySpawner;
  engine::Ref<NarrativeManager> narrativeManager;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<CameraShake> cameraShake;
  engine::Ref<CookPostures> cook;
  engine::Ref<TrashCan> trashCan;
  engine::Ref<DoorOpening> doorOpening;
  engine::Ref<DoorClosing> doorClosing;
  engine::Ref<Clock> clock;
  ObjectTemplate tutorialManagerTemplate;
  ObjectTemplate deliverBoxTemplate;
  ObjectTemplate doughTemplate;
  // The button that asks for a new dough; hidden while a pizza exists.
  engine::Ref<engine::GameObject> doughButton;  // on the worktable; hidden while a pizza exists
  engine::Ref<engine::Transform> spawnPoint;
  engine::Ref<TextShakeTween> moneyText;
  engine::Ref<DayGlosary> daySummary;
  engine::Ref<PopUpRate> ratePopUp;

  // Raised by SpawnDough once the new dough is placed.
  engine::Event<Pizza*> OnSpawnPizza;
  // Raised by the pizza itself when it is destroyed.
  engine::Event<Pizza*> OnDestroyPizza;

  // The pizza being made: the last one spawned.
  engine::Ref<Pizza> activePizza;
  // The active pizza's box while it is on the delivery screen; cleared by the box on delivery.
  engine::Ref<DeliverBox> DeliveryBox;

  void Start() override;
  void OnApplicationQuit() override;

  bool IsGameActive() const { return gameActive_ && !pause_; }
  bool gameActive() const { return gameActive_; }
  // Set once the day's end has begun; never cleared within the scene.
  bool closing() const { return closing_; }
  bool paused() const { return pause_; }
  // Seconds left of the day by the clock.
  float TimeLeft() const;

  // True when no tutorial manager was created; otherwise the tutorial manager's answer.
  bool IsTutorialDone(TutorialType type) const;
  engine::Ref<TutorialManager> tutorialManager() const { return tutorialManager_; }

  void SetGameActive();
  void SubscribeToEventsAfterTutorial();

  // Day flow.
  void StartDay();
  void StartClientSpawn();
  void TryClose();
  void Close();
  void TakeMoneyAndClose();

  // Money.
  void AddAndSpawnMoney(float amount, float tip);
  void AddVisualMoney(float amount);
  void SpendMoney(float m);
  void SneakilyCalibrateVisualMoney();
  void UpdateVisualMoneyText(bool shake = true, float shakeMult = 1);
  void UpdateVisualMoneyText(float shakeMult) { UpdateVisualMoneyText(true, shakeMult); }
  // The counter's text for an amount: whole units from 1000 on, two decimals below.
  static std::string FormatMoney(float value);

  float totalMoney() const { return _totalMoney; }
  float paymentMoney() const { return _paymentMoney; }
  float tipMoney() const { return _tipMoney; }
  float moneySpent() const { return _moneySpent; }
  float visualMoney() const { return _visualMoney; }
  int pizzasToday() const { return _pizzasToday; }
  // What the advertising customer's reward adds to the day: each payment's price and tip once
  // more while the reward is on. Part of the total, paid with the net.
  float adBonusMoney() const { return _adBonusMoney; }
  // What a payment of AMOUNT and TIP puts on the counter now: twice both while the reward is on.
  float MoneyForTheCounter(float amount, float tip) const;

  // Pizzas.
  void SpawnDough();
  void MovePizzaToBox();
  void FinishPizza() { ++_pizzasToday; }

  // Event handlers.
  void ShowSpawnDoughButton(Pizza* pizza);
  void SubscribeToPizza(Pizza* pizza);
  void UnsubscribeToPizza(Pizza* pizza);
  void HideTrashCanOnInsertOven(Oven* oven);
  void ShowTrashCanOnExitOven(Oven* oven);
  void ShowTrashCanOnDoughEnd(Pizza* pizza);

  // Rewarded ads.
  void Rewarded();
  void SolveRewarded(MyRewards reward);

  // Rating prompt.
  void Rate();
  bool Rating() const;

  // Leaving.
  void PlayerLeavesEvent();
  void MenuScene(bool pause);
  void BtnSound();

 private:
  void SetDoughButtonShown(bool shown);

  engine::Ref<TutorialManager> tutorialManager_;
  engine::Ref<Oven> subscribedOven_;
  bool gameActive_ = false;
  bool closing_ = false;
  bool pause_ = false;
  // Game time when the shop opened: what the day-leave analytics call reports as elapsed.
  float dayOpenedAt_ = -1;

  float _totalMoney = 0;
  float _paymentMoney = 0;
  float _tipMoney = 0;
  float _moneySpent = 0;
  float _visualMoney = 0;
  float _adBonusMoney = 0;
  int _pizzasToday = 0;
};

}  // namespace Vorozedo
