// One oven of the kitchen: it takes the raw pizza dragged onto it, bakes it to `tostada` over
// time and, left too long, lets its burn timer run out; two bars, a ready flame, a burn alarm
// with smoke and a warning sign show how it goes. The stone and electric ovens derive from it.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/input/i_pointer_down_handler.h"
#include "engine/input/i_pointer_enter_handler.h"
#include "engine/input/i_pointer_exit_handler.h"
#include "game/core/game_types.h"

namespace engine {
class AudioSource;
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Vorozedo {

class OvenWarning;
class Pizza;

// The designer's baking and burning values of an oven (data/ovens.json).
struct OvenSettings {
  // Baking time in seconds, one per level of the oven-duration upgrade (levels 0 to 9).
  std::vector<float> timeToCookWithLevels{8, 7.5f, 7, 6.5f, 6, 5.5f, 5, 4.5f, 4, 3.5f};
  // Seconds of burning that burn a ready pizza.
  float timeToBurn = 20;
  // Grace in seconds after the pizza is ready before the burn timer starts to grow.
  float timeToStartBurning = 5;
  // Shares of timeToBurn at which the burn alarm rings and dies down again.
  float showAlarmPerc = 0.7f;
  float hideAlarmPerc = 0.5f;
};

class Oven : public engine::Component,
             public engine::IPointerEnterHandler,
             public engine::IPointerExitHandler,
             public engine::IPointerDownHandler {
 public:
  // Each carries the oven.
  engine::Event<Oven*> OnInsertPizza;
  engine::Event<Oven*> OnExitPizza;
  // The frame the pizza becomes `tostada`.
  engine::Event<Oven*> OnToast;
  // Every baking frame in which the burn timer has run out on a pizza that is not yet burnt.
  engine::Event<Oven*> OnBurn;
  engine::Event<Oven*> OnShowAlarm;
  // Only when the alarm is switched off through SetAlarm(false).
  engine::Event<Oven*> OnHideAlarm;

  OvenSettings settings;
  OvenType type = OvenType::stone;
  engine::Ref<Pizza> pizzaInside;
  bool isHovering = false;

  // Scene data.
  engine::Ref<engine::AudioSource> _alarmAudioSource;
  // Where a pizza sits inside this oven.
  engine::Ref<engine::Transform> ovenPivot;
  // Takes the pointer's enter and exit; off while a pizza bakes untouched.
  engine::Ref<engine::Collider2D> _coll;
  engine::Ref<engine::SpriteRenderer> _rend;
  // Pops up when the pizza is ready.
  engine::Ref<engine::Transform> _flame;
  engine::Ref<engine::Transform> _greenBar;
  engine::Ref<engine::Transform> _redBar;
  float _barScaleX = 1;
  engine::Ref<engine::SpriteRenderer> _burntWarning;
  std::vector<engine::Ref<engine::ParticleSystem>> _smoke;
  // The arrows on the other kitchen screens that count ringing ovens.
  engine::Ref<OvenWarning> _ovenWarning;

  bool isPizzaInside() const;
  bool IsOpen() const { return _isOpen; }
  float timeToCook() const { return _timeToCook; }
  void SetTimeToCook(float seconds) { _timeToCook = seconds; }
  bool alarm() const { return _alarm; }
  void SetAlarmFlag(bool on) { _alarm = on; }
  float timer() const { return _timer; }
  float accumulatedTimer() const { return _accumulatedTimer; }
  float burnTimer() const { return _burnTimer; }
  bool isBaking() const { return baking_; }

  virtual void Close();
  virtual bool Interact();
  // The pointer came over the oven: a held pizza over an empty oven opens it.
  virtual bool Enter();
  // The pointer left the oven: the baking pizza is taken out, or the held one left unbaked.
  virtual bool Exit();
  // Puts P in and starts baking; a pizza that is already baked or burnt is refused.
  virtual bool EnterPizza(Pizza* p);
  // Takes out the baking pizza while it is held.
  bool ExitPizzaInOven();
  // The held pizza left this empty oven without being put in.
  bool ExitPizzaInTable();
  virtual void ResetTimer();
  virtual void PizzaIsReady();
  // A bar showing TIME out of MAX_TIME: at once, or as a short tween.
  virtual void UpdateBar(engine::Transform* bar, float time, float maxTime);
  virtual void SetBar(engine::Transform* bar, float time, float maxTime);
  // On while the oven should take the pointer and be drawn in front: the pizza turns it on when
  // the one inside is picked up, so that dragging it out ends in Exit, and off once it is put in.
  void SetCollidersEnabled(bool enabled);
  bool HaveToShowAlarm() const;
  bool HaveToHideAlarm() const;
  void SetAlarm(bool activate);
  // Shows the progress a pizza brings back from an earlier bake; false when it brings none.
  bool TryInitializeOvenWithPizza();

  void Start() override;
  void OnPointerEnter(const engine::PointerEvent& e) override;
  void OnPointerExit(const engine::PointerEvent& e) override;
  void OnPointerDown(const engine::PointerEvent& e) override;

 protected:
  // The game's active pizza while the player holds it; null otherwise.
  static Pizza* HeldPizza();
  static bool IsGameActive();
  // Plays one of the cook's voice sounds.
  static void PlayVoice(const char* name);

  bool _isOpen = false;
  float _timer = 0;
  float _accumulatedTimer = 0;
  float _burnTimer = 0;
  // The baking time of the upgrade level in play, picked from settings in Start.
  float _timeToCook = settings.timeToCookWithLevels.front();
  bool _alarm = false;

 private:
  engine::Routine Bake(engine::Ref<Pizza> p);
  // One baking frame of a pizza that may bake.
  void AdvanceBaking(Pizza* p, float dt);
  void SetSmokeEmission(bool on);
  void StopAlarmSound();

  engine::RoutineHandle bakingRoutine_;
  bool baking_ = false;
};

}  // namespace Vorozedo
