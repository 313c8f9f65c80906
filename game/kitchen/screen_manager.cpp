#include "game/kitchen/screen_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "game/core/game_manager.h"
#include "game/customers/order.h"
#include "game/customers/order_manager.h"
#include "game/hud/pop_button.h"
#include "game/kitchen/clients_screen_trickery.h"
#include "game/kitchen/cook_postures.h"
#include "game/ovens/oven.h"
#include "game/ovens/oven_selector.h"
#include "game/pizza/ingredient_input_controller.h"
#include "game/pizza/pizza.h"
#include "shell/audio_manager.h"

namespace Vorozedo {

using engine::Log;

namespace {
constexpr int kScreenCount = static_cast<int>(GameScreen::Count);

bool IsScreen(GameScreen screen) {
  const int i = static_cast<int>(screen);
  return i >= 0 && i < kScreenCount;
}
}  // namespace

void ScreenManager::Awake() {
  _camera.reset();
  _cook.reset();
  CameraTransform();
  Cook();
  _aTrickeryHasOcurred = false;
  WireButtons();
}

void ScreenManager::Start() { WireButtons(); }

engine::Transform* ScreenManager::CameraTransform() {
  if (!_camera) {
    GameManager* game = GameManager::Instance();
    if (game && game->mainCamera) _camera = game->mainCamera->transform();
  }
  return _camera.get();
}

CookPostures* ScreenManager::Cook() {
  if (!_cook) {
    if (GameManager* game = GameManager::Instance()) _cook = game->cook;
  }
  return _cook.get();
}

Pizza* ScreenManager::ActivePizza() const {
  GameManager* game = GameManager::Instance();
  return game ? game->activePizza.get() : nullptr;
}

// ---- Buttons ----

// Presses are wired afresh each time, so a button is never wired twice.
void ScreenManager::WireButtons() {
  for (PopButton* forward : {toDoughButton.get(), toOvenButton.get(), toBoxButton.get()}) {
    if (!forward) continue;
    forward->OnPress.Unsubscribe(this, &ScreenManager::ButtonNextScreen);
    forward->OnPress.Subscribe(this, &ScreenManager::ButtonNextScreen);
  }
  if (PopButton* back = toIngredientsButton.get()) {
    back->OnPress.Unsubscribe(this, &ScreenManager::ButtonPrevScreen);
    back->OnPress.Subscribe(this, &ScreenManager::ButtonPrevScreen);
  }
}

void ScreenManager::ButtonNextScreen(PopButton*) { NextScreen(); }
void ScreenManager::ButtonPrevScreen(PopButton*) { PrevScreen(); }

void ScreenManager::Show(PopButton* button) {
  if (button) button->Show();
}

void ScreenManager::Hide(PopButton* button) {
  if (button) button->Hide();
}

// ---- Moves ----

void ScreenManager::NextScreen() {
  FinishRunningMove();
  const int c = static_cast<int>(_currentScreen);
  Locked = true;
  prevScreen_ = _currentScreen;
  _currentScreen = static_cast<GameScreen>((c + 1) % kScreenCount);
  // From the ovens the camera goes on to a fourth place, where the customers' screen waits.
  const int p = c + 1;
  Slide(static_cast<float>(p) * SCREEN_PIVOT_DIST_X, _currentScreen, p == kScreenCount);
}

void ScreenManager::PrevScreen() {
  FinishRunningMove();
  if (_currentScreen == GameScreen::delivery) {
    Log::Warning("ScreenManager: there is no screen before the counter; staying");
    return;
  }
  const int c = static_cast<int>(_currentScreen);
  prevScreen_ = _currentScreen;
  Locked = true;
  _currentScreen = static_cast<GameScreen>(c - 1);
  Slide(static_cast<float>(c - 1) * SCREEN_PIVOT_DIST_X, _currentScreen, false);
}

void ScreenManager::GoToScreen(GameScreen screen) {
  if (!IsScreen(screen)) {
    Log::Warning("ScreenManager: GoToScreen with no such screen (" + std::to_string(static_cast<int>(screen)) +
                 "); staying");
    return;
  }
  if (screen == _currentScreen) return;
  FinishRunningMove();
  if (screen == _currentScreen) return;
  Locked = true;
  prevScreen_ = _currentScreen;
  _currentScreen = screen;
  Slide(PivotX(screen), screen, false);
}

void ScreenManager::FinishRunningMove() {
  if (!slide_.IsActive()) return;
  if (!slideStarted_) StartSteps(slideTarget_, slideTrickery_);
  slide_.Complete();
}

void ScreenManager::Slide(float x, GameScreen target, bool trickery) {
  slideStarted_ = false;
  slideTarget_ = target;
  slideTrickery_ = trickery;
  engine::Transform* camera = CameraTransform();
  if (!camera) {
    Log::Error("ScreenManager: no main camera from the game controller; the screen changes without a slide");
    StartSteps(target, trickery);
    EndSteps();
    return;
  }
  engine::Ref<ScreenManager> self = this;
  slide_ = engine::DOMove(camera, {x, kCameraY, kCameraZ}, settings.screenChangeTime)
               .SetEase(engine::Tweens::kDefaultEase)
               .OnStart([self, target, trickery] {
                 if (self) self->StartSteps(target, trickery);
               })
               .OnComplete([self] {
                 if (self) self->EndSteps();
               });
}

void ScreenManager::StartSteps(GameScreen target, bool trickery) {
  slideStarted_ = true;
  OnStartChangeScreen.Raise(target);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound("screenChange");
  if (CookPostures* cook = Cook()) cook->MoveCook(target, settings.screenChangeTime);
  if (trickery) {
    if (_clientsScreenTrickery) _clientsScreenTrickery->MoveToTrickery();
    _aTrickeryHasOcurred = true;
  }
}

// The camera and the customers' screen are settled before the arrival is announced, so that a
// listener that starts another move starts it from the place arrived at.
void ScreenManager::EndSteps() {
  slide_ = {};
  if (engine::Transform* camera = CameraTransform())
    camera->SetPosition(
        {static_cast<float>(static_cast<int>(_currentScreen)) * SCREEN_PIVOT_DIST_X, kCameraY, kCameraZ});
  Locked = false;
  if (_aTrickeryHasOcurred) {
    if (_clientsScreenTrickery) _clientsScreenTrickery->MoveToDefault();
    _aTrickeryHasOcurred = false;
  }
  OnEndChangeScreen.Raise(_currentScreen);
}

// ---- Automatic button rules ----

void ScreenManager::SubscribeToEvents() {
  if (subscribed_) return;
  subscribed_ = true;
  GameManager* game = GameManager::Instance();
  if (!game) {
    Log::Error("ScreenManager: no game controller; the navigation buttons follow no rules");
    return;
  }
  game->OnSpawnPizza.Subscribe(this, &ScreenManager::SubscribeToPizzaEvents);
  game->OnDestroyPizza.Subscribe(this, &ScreenManager::UnsubscribeToPizzaEvents);
  // Only the oven that is free now is listened to: the one a pizza goes into first.
  Oven* oven = game->ovenSelector ? game->ovenSelector->GetFirstFreeOven() : nullptr;
  if (oven) {
    subscribedOven_ = oven;
    oven->OnInsertPizza.Subscribe(this, &ScreenManager::HideOvenScreenButtons);
    oven->OnExitPizza.Subscribe(this, &ScreenManager::ShowOvenScreenButtons);
  } else {
    Log::Warning("ScreenManager: no free oven to follow; the ovens offer no way back or on");
  }
  OnEndChangeScreen.Subscribe(this, &ScreenManager::CheckButtons);
  // A pizza is started for an order: the dough button comes with the order paper.
  Order* order = game->orderManager ? game->orderManager->order.get() : nullptr;
  if (order)
    order->OnShow.Subscribe(this, &ScreenManager::ShowDeliverScreenButtons);
  else
    Log::Warning("ScreenManager: no order paper; no order will offer the dough button");
}

void ScreenManager::CheckButtons(GameScreen screen) {
  if (screen == GameScreen::oven) {
    Show(toIngredientsButton);
  } else if (screen == GameScreen::ingredients && prevScreen_ == GameScreen::oven) {
    // Back from the ovens with a pizza still to bake; none after it was thrown away.
    Pizza* pizza = ActivePizza();
    if (pizza && pizza->State != PizzaState::tosh) Show(toOvenButton);
  }
  switch (prevScreen_) {
    case GameScreen::oven:
      Hide(toIngredientsButton);
      Hide(toBoxButton);
      break;
    case GameScreen::ingredients: Hide(toOvenButton); break;
    case GameScreen::delivery: Hide(toDoughButton); break;
    case GameScreen::Count: break;
  }
}

void ScreenManager::ShowDeliverScreenButtons(Order*) { Show(toDoughButton); }

void ScreenManager::ShowIngredientsScreenButtons(IngredientInputController*) { Show(toOvenButton); }

void ScreenManager::HideOvenScreenButtons(Oven*) { Hide(toIngredientsButton); }

void ScreenManager::ShowOvenScreenButtons(Oven*) {
  Pizza* pizza = ActivePizza();
  if (!pizza) return;
  // Raw: back to the table to wait; baked or burnt: on to the counter.
  if (pizza->GetToastLevel() == ToastLevel::cruda)
    Show(toIngredientsButton);
  else
    Show(toBoxButton);
}

void ScreenManager::SubscribeToPizzaEvents(Pizza* pizza) {
  if (!pizza) return;
  if (IngredientInputController* toppings = pizza->ingredientInputController.get())
    toppings->OnPlaceIngredient.Subscribe(this, &ScreenManager::ShowIngredientsScreenButtons);
  else
    Log::Warning("ScreenManager: the new pizza has no toppings controller; no topping will offer the ovens");
}

void ScreenManager::UnsubscribeToPizzaEvents(Pizza* pizza) {
  if (!pizza) return;
  if (IngredientInputController* toppings = pizza->ingredientInputController.get())
    toppings->OnPlaceIngredient.Unsubscribe(this, &ScreenManager::ShowIngredientsScreenButtons);
}

}  // namespace Vorozedo
