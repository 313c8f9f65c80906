// The three kitchen screens side by side (counter, worktable, ovens) and the camera that visits
// them: owns the current screen, slides the camera between the screens, offers the four
// navigation buttons at the right moments of a pizza's life and announces every move.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "game/core/game_types.h"
#include "game/hud/pop_button.h"

namespace Vorozedo {

class ClientsScreenTrickery;
class CookPostures;
class IngredientInputController;
class Order;
class Oven;
class OvenWarning;
class Pizza;

class ScreenManager : public engine::Component {
 public:
  static constexpr float SCREEN_PIVOT_DIST_X = 15.0f;
  static constexpr float kCameraY = 0;
  static constexpr float kCameraZ = -10;
  // The camera's x over SCREEN: the screens stand side by side, one screen width apart.
  static constexpr float PivotX(GameScreen screen) {
    return static_cast<float>(static_cast<int>(screen)) * SCREEN_PIVOT_DIST_X;
  }

  // Raised when a camera move starts, with the screen being moved to.
  engine::Event<GameScreen> OnStartChangeScreen;
  // Raised when a camera move ends, with the screen arrived at.
  engine::Event<GameScreen> OnEndChangeScreen;

  // True while the camera moves; also set while the player drags a pizza into or out of an oven.
  bool Locked = false;
  struct Settings {
    float screenChangeTime = 0.25f;  // seconds of one camera move
  };
  Settings settings;
  // The customers' screen, lent to the far side of the ovens during the move on from them.
  engine::Ref<ClientsScreenTrickery> _clientsScreenTrickery;
  // Kept here so that the ovens' burn warning can be reached from everywhere.
  engine::Ref<OvenWarning> ovenWarning;

  void Awake() override;
  // Picks up buttons the scene set after the object woke.
  void Start() override;

  // The navigation buttons, set by the scene before the object wakes: counter → table (the
  // dough button), table → ovens, ovens → table, ovens → counter. Their presses move the kitchen.
  engine::Ref<PopButton> toDoughButton;
  engine::Ref<PopButton> toOvenButton;
  engine::Ref<PopButton> toIngredientsButton;
  engine::Ref<PopButton> toBoxButton;

  GameScreen GetCurrentScreen() const { return _currentScreen; }
  // The screen before the last move; Count until the first move.
  GameScreen prevScreen() const { return prevScreen_; }
  bool aTrickeryHasOcurred() const { return _aTrickeryHasOcurred; }

  // One screen forward (from the ovens on round to the counter) or back (ovens to table).
  void NextScreen();
  void PrevScreen();
  // Straight to SCREEN; nothing when it is the current one.
  void GoToScreen(GameScreen screen);
  void ButtonNextScreen(PopButton* button);
  void ButtonPrevScreen(PopButton* button);

  // Wires the automatic button rules; called once the tutorial is over or skipped (during the
  // tutorial the tutorial shows and hides the buttons itself). Once only.
  void SubscribeToEvents();
  bool subscribed() const { return subscribed_; }

  // The rules' handlers.
  void CheckButtons(GameScreen screen);
  void ShowDeliverScreenButtons(Order* order);
  void ShowIngredientsScreenButtons(IngredientInputController* ingredientInputController);
  void ShowOvenScreenButtons(Oven* oven);
  void HideOvenScreenButtons(Oven* oven);
  void SubscribeToPizzaEvents(Pizza* pizza);
  void UnsubscribeToPizzaEvents(Pizza* pizza);

 private:
  // Slides the camera to X; the start steps run when the slide starts, the end steps when it ends.
  void Slide(float x, GameScreen target, bool trickery);
  void StartSteps(GameScreen target, bool trickery);
  void EndSteps();
  // A move still running is brought to its end first, so that every move starts and ends.
  void FinishRunningMove();
  engine::Transform* CameraTransform();
  CookPostures* Cook();
  Pizza* ActivePizza() const;
  static void Show(PopButton* button);
  static void Hide(PopButton* button);
  void WireButtons();

  engine::Ref<engine::Transform> _camera;
  engine::Ref<CookPostures> _cook;
  engine::Ref<Oven> subscribedOven_;
  GameScreen _currentScreen = GameScreen::delivery;
  GameScreen prevScreen_ = GameScreen::Count;
  bool _aTrickeryHasOcurred = false;
  bool subscribed_ = false;
  engine::Tween slide_;
  bool slideStarted_ = false;
  GameScreen slideTarget_ = GameScreen::delivery;
  bool slideTrickery_ = false;
};

}  // namespace Vorozedo
