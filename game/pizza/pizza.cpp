#include "game/pizza/pizza.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "game/core/game_manager.h"
#include "game/core/progress_manager.h"
#include "game/kitchen/screen_manager.h"
#include "game/ovens/oven.h"
#include "game/ovens/oven_selector.h"
#include "game/pizza/deliver_box.h"
#include "game/pizza/dough_input_controller.h"
#include "game/pizza/ingredient_manager.h"
#include "services/firebase_events_launcher.h"
#include "shell/audio_manager.h"

namespace Vorozedo {

using engine::Vector3;

namespace {

ScreenManager* Screens() {
  GameManager* game = GameManager::Instance();
  return game ? game->screenManager.get() : nullptr;
}

// The oven wall: it holds the table and oven places and the in-oven scale of a dragged pizza.
OvenSelector* Ovens() {
  GameManager* game = GameManager::Instance();
  return game ? game->ovenSelector.get() : nullptr;
}

Oven* StoneOven() {
  OvenSelector* ovens = Ovens();
  return ovens ? ovens->GetOven(OvenType::stone, 0) : nullptr;
}

// Where a pizza sits inside OVEN.
Vector3 OvenPivot(const Oven* oven) {
  return (oven->ovenPivot ? oven->ovenPivot.get() : oven->transform())->position();
}

Vector3 InOvenScale() {
  const OvenSelector* ovens = Ovens();
  return ovens ? ovens->PizzaInOvenScale() : Vector3::one();
}

void SendProcess(const char* station, float since) {
  if (FirebaseEventsLauncher* analytics = FirebaseEventsLauncher::Instance())
    analytics->PizzaProcessEvent(station, engine::Time::time() - since);
}

void SetAlpha(engine::SpriteRenderer* r, float a) {
  if (r) r->color.a = a;
}

}  // namespace

void Pizza::Awake() {
  if (ScreenManager* screens = Screens()) screens->OnStartChangeScreen.Subscribe(this, &Pizza::ChangeScreen);
  if (_collider) _collider->SetEnabled(false);
}

void Pizza::Start() {
  AudioManager::Play("doughFall");
  if (doughInputController) {
    const ProgressManager* progress = ProgressManager::Instance();
    const int level = progress ? std::max(0, progress->GetUpgradeLevel(UpgradeType::NumOfRolls)) : 0;
    doughInputController->sequenceLength = std::max(1, DoughInputController::MAX_SEQUENCE_LENGTH / (level + 1));
  }
  moveSequence_ = engine::DOLocalMoveY(transform(), settings.startPosition, 0.35f)
                      .SetEase(engine::Ease::InQuart)
                      .OnComplete([this] {
                        if (destroying_) return;  // completed by the kill in OnDestroy
                        landed_ = true;
                        SpawnTimeStamp = engine::Time::time();
                        StartDough();
                        engine::DOPunchScale(transform(), {0.15f, 0.15f, 0}, 0.2f, 1, 1);
                      });
}

// ---- Dough ----

void Pizza::StartDough() {
  SetEnabled(false);
  if (_rend) _rend->SetEnabled(false);
  if (doughInputController) doughInputController->gameObject()->SetActive(true);
  OnStartDough.Raise(this);
}

void Pizza::EndDough() {
  if (_rend && !_doughSprites.empty()) _rend->sprite = _doughSprites.back();
  auto finish = [this] {
    OnEndDough.Raise(this);
    SetEnabled(true);
    if (doughInputController) doughInputController->gameObject()->SetActive(false);
    SendProcess("dough", SpawnTimeStamp);
    State = PizzaState::ingredients;
    SpawnTimeStamp = engine::Time::time();
  };
  if (!doughInputController) {
    if (_rend) _rend->SetEnabled(true);
    finish();
    return;
  }
  doughInputController->EndSequence(_rend.get()).SetTarget(this).AppendCallback(finish);
}

// ---- Screens ----

// Only a pizza on its way between the table and the ovens changes stage with the screen: the
// dough being shaped stays on the table, a pizza in its box stays there, and one baking stays
// in its oven (to be dragged out once the kitchen is back at the ovens).
void Pizza::ChangeScreen(GameScreen screen) {
  if (_collider) _collider->SetEnabled(false);
  if (State != PizzaState::ingredients && State != PizzaState::oven) return;
  if (_isInsideOven && screen != GameScreen::oven) return;
  switch (screen) {
    case GameScreen::delivery:
      if (GameManager* game = GameManager::Instance()) game->MovePizzaToBox();
      State = PizzaState::cut;
      break;
    case GameScreen::oven:
      if (GameManager* game = GameManager::Instance())
        if (game->ingredientManager) game->ingredientManager->Select(IngredientType::None);
      if (_collider) _collider->SetEnabled(true);
      State = PizzaState::oven;
      break;
    case GameScreen::ingredients: State = PizzaState::ingredients; break;
    case GameScreen::Count: break;
  }
}

bool Pizza::ScreensLocked() const {
  const ScreenManager* screens = Screens();
  return screens && screens->Locked;
}

void Pizza::SetScreensLocked(bool locked) {
  if (ScreenManager* screens = Screens()) screens->Locked = locked;
}

// ---- Dragging on the oven screen ----

void Pizza::OnPointerDown(const engine::PointerEvent& e) {
  if (State != PizzaState::oven || _resetingPosition || ScreensLocked()) return;
  if (_collider) _collider->SetEnabled(false);
  _lastPos = transform()->position();
  isHolding = true;
  SetScreensLocked(true);
  pointerWorld_ = e.worldPosition;
  _offsetHold = {_lastPos.x - e.worldPosition.x, _lastPos.y - e.worldPosition.y, _lastPos.z};
  // Its oven takes the pointer again, so that dragging the pizza out of it ends in its Exit.
  if (_isInsideOven && _currentOven) _currentOven->SetCollidersEnabled(true);
}

void Pizza::OnDrag(const engine::PointerEvent& e) { pointerWorld_ = e.worldPosition; }

void Pizza::Update() {
  if (!isHolding) return;
  transform()->SetPosition({pointerWorld_.x + _offsetHold.x, pointerWorld_.y + _offsetHold.y, _offsetHold.z});
  if (State != PizzaState::oven || _punchable) return;
  if (const OvenSelector* ovens = Ovens())
    transform()->SetLocalScale(ovens->PizzaScaleAtHeight(transform()->position().y));
}

void Pizza::OnPointerUp(const engine::PointerEvent&) {
  if (!isHolding) return;
  if (_collider) _collider->SetEnabled(true);
  isHolding = false;
  SetScreensLocked(false);
  if (!_currentOven) {
    MoveToTable();
    return;
  }
  // The oven says whether the pizza is still in it: one dragged out and back within this hold
  // was taken out on the way and has to be put in again.
  const bool stillInside = _currentOven->pizzaInside.get() == this;
  if (!stillInside && !_currentOven->EnterPizza(this)) {
    // Refused: the oven shuts behind it and the pizza is over none.
    _currentOven->Close();
    _currentOven.reset();
    MoveToTable();
    return;
  }
  _lastPos = OvenPivot(_currentOven.get());
  MoveToOven();
  _currentOven->Close();
}

void Pizza::MoveToOven() {
  _resetingPosition = true;
  _isInsideOven = true;
  moveSequence_.Kill(true);
  moveSequence_ = engine::Tweens::Sequence()
                      .SetTarget(this)
                      .Append(engine::DOScale(transform(), InOvenScale(), 0.1f))
                      .Join(engine::DOMove(transform(), {_lastPos.x, _lastPos.y, transform()->position().z}, 0.1f))
                      .AppendCallback([this, oven = _currentOven] {
                        _resetingPosition = false;
                        // Baking untouched, the oven leaves the pointer to the pizza.
                        if (oven) oven->SetCollidersEnabled(false);
                      });
}

void Pizza::MoveToTable() {
  _resetingPosition = true;
  _isInsideOven = false;
  moveSequence_.Kill(true);
  // Without an oven wall there is no table place: it goes back where it was picked up.
  const OvenSelector* ovens = Ovens();
  const Vector3 pivot = ovens && ovens->tablePivot ? ovens->tablePivot->position() : _lastPos;
  const Vector3 table{pivot.x, pivot.y, transform()->position().z};
  moveSequence_ = engine::Tweens::Sequence()
                      .SetTarget(this)
                      .Append(engine::DOScale(transform(), Vector3::one(), 0.25f).SetEase(engine::Ease::InQuart))
                      .Join(engine::DOMove(transform(), table, 0.25f).SetEase(engine::Ease::InQuart))
                      .AppendCallback([this] { _punchable = true; })
                      .Append(engine::DOPunchScale(transform(), {0.025f, 0.025f, 0}, 0.1f, 10, 1))
                      .AppendCallback([this] {
                        _resetingPosition = false;
                        _punchable = false;
                      });
}

// ---- Baking ----

void Pizza::UpdateToastAlpha(float t, float max) {
  AccumulatedTimer = t;
  const float alpha = (max > 0 ? engine::Mathf::Clamp01(t / max) : 1.0f) * settings.maxCookingAlpha;
  SetAlpha(_toastedCheese.get(), alpha);
  SetAlpha(_toastedDough.get(), alpha);
}

void Pizza::SetCookedColor() {
  if (_toastedCheese) engine::DOFade(_toastedCheese.get(), 1, 0.75f);
  if (_toastedDough) engine::DOFade(_toastedDough.get(), 1, 0.75f);
}

void Pizza::IncreaseToastLevel() {
  _toastLevel =
      static_cast<ToastLevel>(std::min(static_cast<int>(_toastLevel) + 1, static_cast<int>(ToastLevel::quemada)));
}

void Pizza::Burn(Oven*) {
  _toastLevel = ToastLevel::quemada;
  if (!_burnt) return;
  _burnt->SetEnabled(true);
  _burnt->color = {1, 1, 1, 0};
  engine::DOFade(_burnt.get(), 1, 0.75f);
}

void Pizza::SetOven(Oven* oven) { _currentOven = oven; }

Oven* Pizza::currentOven() const { return _currentOven.get(); }

void Pizza::SubscribeEvents() {
  if (Oven* stone = StoneOven()) stone->OnBurn.Subscribe(this, &Pizza::Burn);
  eventsSubscribed_ = true;
}

void Pizza::UnsubscribeEvents() {
  if (Oven* stone = StoneOven()) stone->OnBurn.Unsubscribe(this, &Pizza::Burn);
  eventsSubscribed_ = false;
}

void Pizza::PlayHeartParticles() {
  if (_heartParticles) _heartParticles->Emit(12);
}

// ---- Box and cut ----

void Pizza::MoveToBox(DeliverBox* box, float t) {
  SendProcess("oven", SpawnTimeStamp);
  SpawnTimeStamp = engine::Time::time();
  Box = box;
  _inBox = true;
  engine::Ref<DeliverBox> boxRef = box;
  moveSequence_.Kill(true);
  moveSequence_ = engine::Tweens::Sequence()
                      .SetTarget(this)
                      .Append(engine::DOScale(transform(), 0.7f, t))
                      .Join(engine::DOLocalMoveY(transform(), transform()->localPosition().y + 2, t))
                      .AppendCallback([this, boxRef] {
                        const Vector3 p = transform()->localPosition();
                        transform()->SetLocalPosition({0, p.y, 0});
                        if (!boxRef) return;
                        const Vector3 b = boxRef->transform()->localPosition();
                        boxRef->transform()->SetLocalPosition({0, b.y, 0});
                        boxRef->InsertPizza(this);
                      })
                      .Append(engine::DOLocalMoveY(transform(), -0.04f, t / 2))
                      .AppendCallback([this] { StartCutPhase(); })
                      .Append(engine::DOPunchScale(transform(), {0.025f, 0.025f, 0}, 0.1f, 10, 1));
}

void Pizza::StartCutPhase() {
  State = PizzaState::cut;
  if (cutStation) cutStation->SetActive(true);
  OnStartCut.Raise(this);
}

void Pizza::EndCutPhase() {
  SendProcess("cut", SpawnTimeStamp);
  OnEndCut.Raise(this);
  StartDeliverPhase();
}

void Pizza::StartDeliverPhase() {
  SpawnTimeStamp = engine::Time::time();
  State = PizzaState::box;
  if (Box) Box->CloseBox();
}

// ---- Destruction ----

void Pizza::OnDestroy() {
  destroying_ = true;
  // A pizza ended with its scene (the day over, the player gone to the menu) was neither handed
  // over nor thrown away.
  GameManager* game = GameManager::Instance();
  if (game && !game->IsDestroying()) {
    if (State == PizzaState::tosh) OnTosh.Raise(this);
    if (State == PizzaState::box) OnDeliver.Raise(this);
  }
  engine::Tweens::Kill(transform(), true);
  moveSequence_.Kill(true);
  if (game) {
    game->OnDestroyPizza.Raise(this);
    if (ScreenManager* screens = game->screenManager.get())
      screens->OnStartChangeScreen.Unsubscribe(this, &Pizza::ChangeScreen);
  }
}

}  // namespace Vorozedo
