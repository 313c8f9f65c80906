#include "game/pizza/pizza.h"

#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "game/core/game_manager.h"
#include "game/core/screen_manager.h"
#include "game/ovens/oven.h"
#include "game/ovens/oven_selector.h"
#include "game/pizza/deliver_box.h"
#include "shell/audio_manager.h"

namespace Vorozedo {

namespace {
ScreenManager* Screens() {
  GameManager* game = GameManager::Instance();
  return game ? game->screenManager.get() : nullptr;
}
Oven* StoneOven() {
  GameManager* game = GameManager::Instance();
  return game && game->ovenSelector ? game->ovenSelector->GetOven(OvenType::stone, 0) : nullptr;
}
}  // namespace

void Pizza::Awake() {
  if (ScreenManager* screens = Screens()) screens->OnStartChangeScreen.Subscribe(this, &Pizza::ChangeScreen);
}

void Pizza::Start() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound("doughFall");
  moveSequence_ = engine::DOLocalMoveY(transform(), _startPosition, 0.35f)
                      .SetEase(engine::Ease::InQuart)
                      .OnComplete([this] {
                        landed_ = true;
                        SpawnTimeStamp = engine::Time::time();
                        StartDough();
                        engine::DOPunchScale(transform(), {0.15f, 0.15f, 0}, 0.2f, 1, 1);
                      });
}

void Pizza::StartDough() { OnStartDough.Raise(this); }

void Pizza::EndDough() {
  OnEndDough.Raise(this);
  State = PizzaState::ingredients;
  SpawnTimeStamp = engine::Time::time();
}

void Pizza::ChangeScreen(GameScreen screen) {
  if (State == PizzaState::tosh) return;
  switch (screen) {
    case GameScreen::delivery:
      if (GameManager* game = GameManager::Instance()) game->MovePizzaToBox();
      State = PizzaState::cut;
      break;
    case GameScreen::oven: State = PizzaState::oven; break;
    case GameScreen::ingredients: State = PizzaState::ingredients; break;
    case GameScreen::Count: break;
  }
}

void Pizza::MoveToBox(DeliverBox* box, float /*t*/) {
  Box = box;
  _inBox = true;
  if (box) box->InsertPizza(this);
}

void Pizza::SubscribeEvents() {
  if (Oven* stone = StoneOven()) stone->OnBurn.Subscribe(this, &Pizza::Burn);
  eventsSubscribed_ = true;
}

void Pizza::UnsubscribeEvents() {
  if (Oven* stone = StoneOven()) stone->OnBurn.Unsubscribe(this, &Pizza::Burn);
  eventsSubscribed_ = false;
}

void Pizza::Burn(Oven*) { _toastLevel = ToastLevel::quemada; }

void Pizza::OnDestroy() {
  if (State == PizzaState::tosh) OnTosh.Raise(this);
  if (State == PizzaState::box) OnDeliver.Raise(this);
  moveSequence_.Kill(true);
  engine::Tweens::Kill(transform(), true);
  if (GameManager* game = GameManager::Instance()) {
    game->OnDestroyPizza.Raise(this);
    if (ScreenManager* screens = game->screenManager.get())
      screens->OnStartChangeScreen.Unsubscribe(this, &Pizza::ChangeScreen);
  }
}

}  // namespace Vorozedo
