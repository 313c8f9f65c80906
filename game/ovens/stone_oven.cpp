#include "game/ovens/stone_oven.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "game/ovens/fuelle.h"
#include "game/pizza/pizza.h"
#include "shell/audio_manager.h"

namespace Vorozedo {

namespace {
// Frames of one pump of the bellows at normal speed.
constexpr int kBlowAnimFrames = 40;
}  // namespace

void StoneOven::Start() {
  Oven::Start();
  ResetResplandor();
  tapTimes.clear();
}

bool StoneOven::EnterPizza(Pizza* p) {
  if (!Oven::EnterPizza(p)) return false;
  AudioManager::Play("stoneOven");
  if (fuelle) fuelle->Entra();
  return true;
}

bool StoneOven::Exit() {
  if (ExitPizzaInOven()) {
    AudioManager::Play("stoneOven");
    if (fuelle) fuelle->Sale();
    return true;
  }
  return ExitPizzaInTable();
}

void StoneOven::PizzaIsReady() {
  Oven::PizzaIsReady();
  if (fuelle) fuelle->Sale();
}

void StoneOven::ResetTimer() {
  Oven::ResetTimer();
  ResetResplandor();
}

float StoneOven::MarkerX(float time, float maxTime) const {
  const auto corners = _indicatorBackground->WorldCorners();
  float left = corners[0].x, right = corners[0].x;
  for (const engine::Vector2& c : corners) {
    left = std::min(left, c.x);
    right = std::max(right, c.x);
  }
  return left + std::clamp(time, 0.0f, maxTime) / maxTime * (right - left);
}

void StoneOven::UpdateBar(engine::Transform* bar, float time, float maxTime) {
  if (!bar || !_indicatorBackground || maxTime <= 0) return;
  engine::Tweens::Kill(bar);
  const engine::Vector3 at = bar->position();
  bar->SetPosition({MarkerX(time, maxTime), at.y, at.z});
}

void StoneOven::SetBar(engine::Transform* bar, float time, float maxTime) {
  if (!bar || !_indicatorBackground || maxTime <= 0) return;
  engine::Tweens::Kill(bar);
  engine::DOMoveX(bar, MarkerX(time, maxTime), 0.25f);
}

void StoneOven::AdvanceCookTime() {
  if (!pizzaInside) return;
  const float now = engine::Time::time();
  bool bonus = false;
  if (static_cast<int>(tapTimes.size()) >= bellows.tapsToUpgradeAddTime && !tapTimes.empty()) {
    const float oldest = tapTimes.back();
    tapTimes.pop_back();
    bonus = now - oldest <= bellows.timeBetweenTaps;
  }
  isBonusState = bonus;
  if (bonus != prevIsBonusState) SetRoaring(bonus);
  prevIsBonusState = bonus;
  tapTimes.push_front(now);

  const float add = bonus ? bellows.addTime2 : bellows.addTime1;
  _timer += add;
  _accumulatedTimer += add;
  if (bonus) _burnTimer += add;

  if (fuelle) fuelle->SoplaAnim();
  if (now - _soplaSoundLastTime > bellows.soundGap) {
    AudioManager::Play("fuelleSopla");
    if (AudioManager* audio = AudioManager::Instance(); audio && bonus) audio->PlaySoundFade("fuego", 0.1f, 0.5f, 0.4f);
    _soplaSoundLastTime = now;
  }
  ResplandorAnim(bonus);
}

float StoneOven::BlowAnimTime() const {
  return bellows.animTimeScale * (static_cast<float>(kBlowAnimFrames) / ANIM_FRAMES_PER_SECOND);
}

void StoneOven::SetRoaring(bool roaring) {
  if (_flamesAnimator) _flamesAnimator->SetBool("arde", roaring);
}

void StoneOven::ResetResplandor() {
  for (const engine::Ref<engine::SpriteRenderer>& glow : _resplandores)
    if (glow) glow->color = {1, 1, 1, bellows.glowNormal.x};
}

engine::Tween StoneOven::ResplandorFadeAnim(float alpha, float time) {
  engine::Tween sequence = engine::Tweens::Sequence().SetTarget(this);
  for (const engine::Ref<engine::SpriteRenderer>& glow : _resplandores)
    if (glow) sequence.Join(engine::DOFade(glow.get(), alpha, time));
  return sequence;
}

engine::Tween StoneOven::ResplandorAnim(bool bonusTap) {
  _resplandorSequence.Kill();
  const engine::Vector2 range = bonusTap ? bellows.glowBonus : bellows.glowNormal;
  const float up = BlowAnimTime() * 0.6f;
  _resplandorSequence = engine::Tweens::Sequence()
                            .SetTarget(this)
                            .Append(ResplandorFadeAnim(range.y, up))
                            .AppendCallback([this] { SetRoaring(false); })
                            .Append(ResplandorFadeAnim(range.x, bellows.glowFadeTime));
  return _resplandorSequence;
}

}  // namespace Vorozedo
