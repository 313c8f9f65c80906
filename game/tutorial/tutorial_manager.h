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
    bool operator==(const Settings&) const = default;
  };
  Settings settings;

  engine::Ref<TutorialHand> worldHand;
  engine::Ref<TutorialHandUI> uiHand;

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

  // The common hand steps.
  void PointWorld(engine::Vector2 at, bool mirrored = false, float tapTime = 1, float delay = 1);
  void PointButton(PopButton* button, void (TutorialManager::*next)());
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
  float _doughRotationRadians = 0;
  // The step's one listener (and the dough's and the cut's second ones), let go when it ends.
  engine::Connection step_;
  engine::Connection second_;
  engine::Connection third_;
};

}  // namespace Vorozedo
