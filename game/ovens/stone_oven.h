// The wood-fired oven: its bellows speed a raw pizza up, very fast tapping gives a bigger blow
// that makes the fire roar and also feeds the burn timer; its bars are two markers on a track.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "game/ovens/oven.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Vorozedo {

class Fuelle;

// The designer's bellows values (the "bellows" object of data/ovens.json).
struct BellowsSettings {
  // Baking time a normal and a bonus blow add, in seconds.
  float addTime1 = 0.15f;
  float addTime2 = 0.3f;
  // A blow is a bonus blow when it and this many taps before it fall within timeBetweenTaps (seconds).
  int tapsToUpgradeAddTime = 10;
  float timeBetweenTaps = 1;
  // Least gap between two blow sounds, in seconds.
  float soundGap = 0.25f;
  // Speed factor of the pump animation and the glow's rise with it.
  float animTimeScale = 1;
  // Glow alpha at rest (x) and after a blow (y): a normal blow, a bonus blow.
  engine::Vector2 glowNormal{0.15f, 0.55f};
  engine::Vector2 glowBonus{0.15f, 1.0f};
  // Seconds the glow takes to die down to rest after a blow.
  float glowFadeTime = 2;
};

class StoneOven : public Oven {
 public:
  static constexpr int ANIM_FRAMES_PER_SECOND = 60;

  // Scene data.
  // The fire; its bool "arde" makes it roar.
  engine::Ref<engine::Animator> _flamesAnimator;
  // Glow in front of the fire.
  std::vector<engine::Ref<engine::SpriteRenderer>> _resplandores;
  // The track the two bar markers move along.
  engine::Ref<engine::SpriteRenderer> _indicatorBackground;
  engine::Ref<Fuelle> fuelle;
  // Beside the oven's own settings.
  BellowsSettings bellows;

  // Times of the latest taps, newest first.
  std::deque<float> tapTimes;
  bool isBonusState = false;
  bool prevIsBonusState = true;

  void Start() override;
  bool EnterPizza(Pizza* p) override;
  bool Exit() override;
  void PizzaIsReady() override;
  void ResetTimer() override;
  void UpdateBar(engine::Transform* bar, float time, float maxTime) override;
  void SetBar(engine::Transform* bar, float time, float maxTime) override;

  // One blow of the bellows.
  void AdvanceCookTime();
  // Seconds one pump of the bellows lasts at the designer's speed.
  float BlowAnimTime() const;
  void ResetResplandor();
  engine::Tween ResplandorFadeAnim(float alpha, float time);
  engine::Tween ResplandorAnim(bool bonusTap);

 private:
  // World x of a marker showing TIME out of MAX_TIME on the track.
  float MarkerX(float time, float maxTime) const;
  void SetRoaring(bool roaring);

  float _soplaSoundLastTime = 0;
  engine::Tween _resplandorSequence;
};

}  // namespace Vorozedo
