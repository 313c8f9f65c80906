#include "shell/animator_states.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "shell/animation_sound.h"

void AnimatorStates::Awake() {
  animator_ = GetComponent<engine::Animator>();
  if (!animator_) engine::Log::Error("AnimatorStates on " + gameObject()->name + ": no animator beside it");
}

template <class F>
void AnimatorStates::Tell(const std::string& state, F&& f) {
  for (auto& [name, behaviour] : behaviours_)
    if (name == state) f(*behaviour);
}

void AnimatorStates::LateUpdate() {
  if (!animator_) return;
  engine::Animator& animator = *animator_;
  const std::string now = animator.currentStateName();
  if (now != playing_) {
    const std::string left = std::exchange(playing_, now);
    time_ = 0;
    if (!left.empty()) Tell(left, [&](StateMachineBehaviour& b) { b.OnStateExit(animator); });
    Tell(now, [&](StateMachineBehaviour& b) { b.OnStateEnter(animator); });
  }
  const float before = std::exchange(time_, animator.normalizedTime());
  Tell(now, [&](StateMachineBehaviour& b) { b.OnStateUpdate(animator, before, time_); });
}

void DisableOnExit::OnStateExit(engine::Animator& animator) { animator.gameObject()->SetActive(false); }

void SoundEvent::OnStateEnter(engine::Animator& animator) {
  if (at <= 0) Play(animator);
}

void SoundEvent::OnStateUpdate(engine::Animator& animator, float before, float after) {
  // Passing AT again on each pass of a looping state.
  if (std::floor(after - at) > std::floor(before - at)) Play(animator);
}

void SoundEvent::Play(engine::Animator& animator) const {
  if (const AnimationSound* sound = animator.GetComponent<AnimationSound>()) {
    sound->PlaySound(name);
  } else {
    engine::Log::Warning("Sound event \"" + name + "\" on " + animator.gameObject()->name + ": no AnimationSound");
  }
}
