// The scripted tutorials (first pizza, store, burnt pizza, taking money) and their stored
// progress. The first pizza is taught by the two hands alone: while it runs the game's own
// wiring waits, each step listens to one event of the kitchen, and the delivery hands control
// back to the game controller.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "game/core/game_types.h"

namespace Vorozedo {

class Client;
class CutInputController;
class OvenFade;
class StoreButton;
class DoughInputController;
class IngredientInputController;
class Oven;
class Pizza;
class PizzaSpreadable;
class PopButton;
class TutorialHand;
class TutorialHandUI;

class TutorialManager : public engine::Component {
 public:
  static constexpr const char* PP_tutorialType = "OlRUBiZgGIWNB1o";
  static constexpr const char* PP_pizzaTutorialPhase = "IrDOAfWq28FSM8o";

  struct Settings {
    float _tutorialDayTime = 60;       // s, the tutorial day's base length
    float _flechaAnimDuration = 0.6f;  // s, one demonstrated dough stroke
    float _flechaAnimMoveDist = 3;     // world units, a demonstrated straight stroke
    float _cutTime = 0.75f;            // s, one demonstrated cut
    float _inTime = 0.15f;             // s, an oven veil's fade-in
    float _outTime = 0.25f;            // s, an oven veil's fade-out
    float _ovenBurnTime = 5;           // s, the burn veil's longest stay
    bool operator==(const Settings&) const = default;
  };
  Settings settings;

  engine::Ref<TutorialHand> worldHand;
  engine::Ref<TutorialHandUI> uiHand;
  // The veils over the electric ovens and over the stone oven, hidden at start.
  engine::Ref<OvenFade> _electricOvenFade;
  engine::Ref<OvenFade> _stoneOvenFade;
  // The tapping hand shown over the first money pile until the player collects money.
  engine::Ref<engine::GameObject> _moneyHand;
  // An interface hand swiping the store's list on to its next page (a HandSwipe, hidden at
  // start), shown on a visit the upgrades hand has nothing to point at, gone at the first page turned.
  engine::Ref<engine::GameObject> _storeSwipe;

  // Whether every tutorial is done, read from the store (no manager needed).
  static bool AllTutorialDoneS();
  static bool IsTutorialDoneS(TutorialType type);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool AllTutorialsDone() const { return _mainTutorialDoneMask.IsAllSet(static_cast<int>(TutorialType::Count)); }
  bool IsTutorialDone(TutorialType type) const { return _mainTutorialDoneMask.Get(static_cast<int>(type)); }
  void SetTutorialDone(TutorialType type, bool isDone) { _mainTutorialDoneMask.Set(static_cast<int>(type), isDone); }
  void EndTakeMoney() { SetTutorialDone(TutorialType::takeMoney, true); }
  void SaveMasks() const;
  void LoadMasks();

 private:
  // The first pizza, in the order the player meets its steps.
  void StartMakePizzaTutorial();
  void StartTutorialDay();
  void StartSelectClient(Client* client);
  void EndSelectClient(Client* client);
  void StartGoToDough(PopButton* button);
  void StartTakeDough();
  // A pizza thrown away: its chain starts again at the dough button.
  void RestartAtDough(Pizza* pizza);
  void StartDough(Pizza* pizza);
  void ShowDoughFlecha(DoughInputController* dic);
  void HideDoughFlecha(DoughInputController* dic);
  void EndDough(Pizza* pizza);
  void StartSelectIngredient(IngredientType type, bool mirrored, void (TutorialManager::*next)());
  void StartSpreadSauce();
  void StartSelectCheese();
  void StartSpreadCheese();
  void StartSelectHam();
  void StartSpreadHam();
  void StartSpread(PizzaSpreadable* spreadable, void (TutorialManager::*next)());
  void StartGoToOven(PopButton* button);
  void WaitForOvenScreen();
  void WaitForScreen(GameScreen screen, void (TutorialManager::*next)());
  void StartInsertOven();
  void StartTapFuelle();
  void StartExitOven();
  void StartGoToBox(PopButton* button);
  void WaitForDeliveryScreen();
  void WaitForCut();
  void StartCut(Pizza* pizza);
  void ShowCutTutorial(CutInputController* cic);
  void StartDeliver(Pizza* pizza);
  void EndDeliver(Pizza* pizza);

  // The store: the cheapest affordable upgrade, then the way out.
  void StartUpgradeTutorial();
  void StartStoreUpgrade();
  void PointStoreUpgrade(StoreButton* button);
  void ShowTheWayTo(StoreButton* button);
  void PointExitStore();
  void EndStoreUpgrade();
  void ShowStoreSwipe();
  void HideStoreSwipe();
  // The first burn alarm of the oven that was free at the start.
  void StartOvenBurnTutorial();
  void ShowOvenBurnTutorial(Oven* oven);
  void EndOvenBurn(Oven* oven);
  // The first money on the counter, until the player collects some.
  void StartTakeMoneyTutorial();
  void PointMoney();
  void MoneyTaken();

  // The common hand steps.
  void PointWorld(engine::Vector2 at, bool mirrored = false, float tapTime = 1, float delay = 1);
  void PointButton(PopButton* button, void (TutorialManager::*next)());
  // Points the interface hand at ELEMENT's middle, drawn X_SHIFT to its left, mirrored when asked.
  void PointUI(engine::Component* element, bool mirrored, float xShift = 0);
  void FadeUIHand();
  // Shows (over OVEN, when given) or hides a veil.
  void FadeOven(OvenFade* fade, const Oven* oven, bool state) const;
  void DragWorld(engine::Vector2 from, engine::Vector2 to);
  void StopHand();
  void FadeWorldHand();
  void FadeWorldHandAndContinueWith(void (TutorialManager::*next)());
  // Sends "tutorial_completed" for STATION with the seconds since SINCE.
  static void Completed(const char* station, float since);

  Pizza* pizza() const;

  EnumMask _mainTutorialDoneMask;
  EnumMask _makePizzaTutorialPhaseDoneMask;
  engine::Tween _handSeq;
  engine::Tween _moveFlechaAnim;
  engine::Tween _ovenBurnInvokeSequence;
  float _doughRotationRadians = 0;
  // The step's one listener (and the dough's and the cut's second ones), let go when it ends.
  engine::Connection step_;
  engine::Connection second_;
  engine::Connection third_;
  engine::Connection toss_;
  // The later tutorials' chains, each waiting on its own.
  engine::Connection store_;
  engine::Connection way_;
  engine::Connection oven_;
  engine::Connection money_;
  engine::Ref<Oven> burnOven_;
  engine::Connection swipeEnds_[3];
  bool bellowsWereOn_ = false;
};

}  // namespace Vorozedo
