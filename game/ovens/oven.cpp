#include "game/ovens/oven.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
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
#include "game/economy/skin_manager.h"
#include "game/kitchen/cook_postures.h"
#include "game/ovens/oven_warning.h"
#include "game/pizza/pizza.h"
#include "shell/audio_manager.h"

namespace Vorozedo {

namespace {
constexpr float kBarTweenTime = 0.25f;
}  // namespace

Pizza* Oven::HeldPizza() {
  GameManager* game = GameManager::Instance();
  Pizza* pizza = game ? game->activePizza.get() : nullptr;
  return pizza && pizza->isHolding ? pizza : nullptr;
}

bool Oven::IsGameActive() {
  const GameManager* game = GameManager::Instance();
  return game && game->IsGameActive();
}

void Oven::PlayVoice(const char* name) {
  // The cook's voice follows the worn skin's pitch.
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayPitchedSound(name, SkinManager::VoicePitch());
}

bool Oven::isPizzaInside() const { return static_cast<bool>(pizzaInside); }

void Oven::Start() {
  const ProgressManager* progress = ProgressManager::Instance();
  const int level = progress ? progress->GetUpgradeLevel(UpgradeType::OvenDuration) : 0;
  if (!settings.timeToCookWithLevels.empty()) {
    const int last = static_cast<int>(settings.timeToCookWithLevels.size()) - 1;
    _timeToCook = settings.timeToCookWithLevels[static_cast<size_t>(std::clamp(level, 0, last))];
  }
  UpdateBar(_redBar, 0, settings.timeToBurn);
  UpdateBar(_greenBar, 0, _timeToCook);
}

// ---- Pointer ----

void Oven::OnPointerEnter(const engine::PointerEvent&) {
  isHovering = true;
  Enter();
}

void Oven::OnPointerExit(const engine::PointerEvent&) {
  isHovering = false;
  Exit();
}

void Oven::OnPointerDown(const engine::PointerEvent&) {}

// ---- Putting in and taking out ----

void Oven::Close() { _isOpen = false; }

bool Oven::Interact() { return true; }

bool Oven::Enter() {
  Pizza* held = HeldPizza();
  if (!held || pizzaInside) return false;
  held->SetOven(this);
  _isOpen = true;
  return true;
}

bool Oven::Exit() { return ExitPizzaInOven() || ExitPizzaInTable(); }

bool Oven::EnterPizza(Pizza* p) {
  if (!p || p->GetToastLevel() != ToastLevel::cruda) return false;
  _timer = std::min(p->Timer, _timeToCook);
  SetCollidersEnabled(false);
  if (!pizzaInside) {
    const GameManager* game = GameManager::Instance();
    pizzaInside = game && game->activePizza ? game->activePizza.get() : p;
  }
  if (baking_) StopRoutine(bakingRoutine_);
  baking_ = true;
  bakingRoutine_ = StartRoutine(Bake(p));
  OnInsertPizza.Raise(this);
  return true;
}

bool Oven::ExitPizzaInOven() {
  Pizza* p = pizzaInside.get();
  if (!p || !p->isHolding) return false;
  OnExitPizza.Raise(this);
  p->SetOven(nullptr);
  pizzaInside.reset();
  if (baking_) StopRoutine(bakingRoutine_);
  baking_ = false;
  ResetTimer();
  _isOpen = false;
  switch (p->GetToastLevel()) {
    case ToastLevel::quemada: PlayVoice("ohoh"); break;
    case ToastLevel::tostada:
      PlayVoice("mammaMia");
      if (GameManager* game = GameManager::Instance())
        if (game->cook) game->cook->AnimMammaMia();
      break;
    default: break;
  }
  return true;
}

bool Oven::ExitPizzaInTable() {
  Pizza* held = HeldPizza();
  if (!held || pizzaInside) return false;
  if (held->currentOven() == this) held->SetOven(nullptr);
  _isOpen = false;
  return true;
}

// ---- Baking ----

engine::Routine Oven::Bake(engine::Ref<Pizza> p) {
  co_await engine::WaitRealSeconds(0.25f);
  if (p) {
    // A pizza taken out raw resumes where it stopped; the burn progress always restarts.
    _burnTimer = 0;
    _timer = p->Timer;
    _accumulatedTimer = p->AccumulatedTimer;
    if (TryInitializeOvenWithPizza()) co_await engine::WaitSeconds(0.15f);
  }
  while (Pizza* pizza = pizzaInside.get()) {
    const ToastLevel level = pizza->GetToastLevel();
    const bool active = IsGameActive();
    if (_isOpen) {
      if (!active && _alarm) SetAlarm(false);
      co_await engine::WaitFrames(2);
      continue;
    }
    if (active && (level == ToastLevel::cruda || level == ToastLevel::tostada))
      AdvanceBaking(pizza, engine::Time::deltaTime());
    else if (!active && _alarm)
      SetAlarm(false);
    co_await engine::NextFrame{};
  }
  baking_ = false;
}

void Oven::AdvanceBaking(Pizza* p, float dt) {
  const bool raw = p->GetToastLevel() == ToastLevel::cruda;
  _timer += dt;
  p->Timer = _timer;
  _accumulatedTimer += dt;
  if (_timer >= _timeToCook + settings.timeToStartBurning)
    _burnTimer += dt;
  else if (_timer < _timeToCook)
    _burnTimer = std::max(0.0f, _burnTimer - 2 * dt);
  if (raw) p->UpdateToastAlpha(_accumulatedTimer, _timeToCook);
  UpdateBar(_redBar, _burnTimer, settings.timeToBurn);
  UpdateBar(_greenBar, _timer, _timeToCook);
  if (HaveToShowAlarm())
    SetAlarm(true);
  else if (HaveToHideAlarm())
    SetAlarm(false);
  if (raw && _timer >= _timeToCook) {
    PizzaIsReady();
    OnToast.Raise(this);
  } else if (_burnTimer >= settings.timeToBurn) {
    OnBurn.Raise(this);
  }
}

void Oven::PizzaIsReady() {
  AudioManager::Play("ovenDing");
  if (_flame) engine::DOScale(_flame.get(), 1, 0.25f).SetEase(engine::Ease::OutBack);
  Pizza* p = pizzaInside.get();
  if (!p) return;
  p->IncreaseToastLevel();
  p->PlayHeartParticles();
  p->SetCookedColor();
}

bool Oven::TryInitializeOvenWithPizza() {
  if (_accumulatedTimer <= 0) return false;
  SetBar(_greenBar, _timer, _timeToCook);
  return true;
}

void Oven::ResetTimer() {
  SetBar(_greenBar, 0, _timeToCook);
  SetBar(_redBar, 0, settings.timeToBurn);
  if (_burntWarning) engine::DOFade(_burntWarning.get(), 0, 0.1f);
  if (_flame) engine::DOScale(_flame.get(), 0, 0.25f);
  if (_alarm) {
    // Quietly: OnHideAlarm belongs to an alarm that dies down, not to a pizza taken out.
    _alarm = false;
    StopAlarmSound();
    if (_ovenWarning) _ovenWarning->SetActive(false);
    SetSmokeEmission(false);
  }
  _timer = 0;
  _accumulatedTimer = 0;
  _burnTimer = 0;
}

// ---- Bars ----

void Oven::UpdateBar(engine::Transform* bar, float time, float maxTime) {
  if (!bar || maxTime <= 0) return;
  engine::Tweens::Kill(bar);
  const engine::Vector3 s = bar->localScale();
  bar->SetLocalScale({std::clamp(time, 0.0f, maxTime) / maxTime * _barScaleX, s.y, s.z});
}

void Oven::SetBar(engine::Transform* bar, float time, float maxTime) {
  if (!bar || maxTime <= 0) return;
  engine::Tweens::Kill(bar);
  engine::DOScaleX(bar, std::clamp(time, 0.0f, maxTime) / maxTime * _barScaleX, kBarTweenTime);
}

void Oven::SetCollidersEnabled(bool enabled) {
  if (_rend) _rend->sortingOrder = enabled ? 100 : 0;
  if (_coll) _coll->SetEnabled(enabled);
}

// ---- Alarm ----

bool Oven::HaveToShowAlarm() const {
  return !_alarm && settings.timeToBurn > 0 && _burnTimer / settings.timeToBurn >= settings.showAlarmPerc;
}

bool Oven::HaveToHideAlarm() const {
  return _alarm && settings.timeToBurn > 0 && _burnTimer / settings.timeToBurn < settings.hideAlarmPerc;
}

void Oven::SetAlarm(bool activate) {
  // Each oven switches only its own alarm, so one that is silent never takes a warning away
  // from another that rings.
  if (activate == _alarm) return;
  if (_burntWarning) {
    engine::Tweens::Kill(_burntWarning.get());
    engine::DOFade(_burntWarning.get(), activate ? 1.0f : 0.0f, 0.25f);
  }
  _alarm = activate;
  if (activate) {
    if (_alarmAudioSource) _alarmAudioSource->Play();
  } else {
    StopAlarmSound();
  }
  if (_ovenWarning) _ovenWarning->SetActive(activate);
  SetSmokeEmission(activate);
  if (activate)
    OnShowAlarm.Raise(this);
  else
    OnHideAlarm.Raise(this);
}

void Oven::StopAlarmSound() {
  if (_alarmAudioSource) _alarmAudioSource->Stop();
}

void Oven::SetSmokeEmission(bool on) {
  for (const engine::Ref<engine::ParticleSystem>& smoke : _smoke) {
    if (!smoke) continue;
    smoke->emission.enabled = on;
    if (on && !smoke->isPlaying()) smoke->Play();
  }
}

}  // namespace Vorozedo
