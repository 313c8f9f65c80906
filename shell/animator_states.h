// Behaviours attached to an animator's states, told when their state is entered, played and
// left; the component beside the animator watches which state plays and tells them.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(engine::Animator&) {}
  // Each frame the state plays, with how far it was before and after the frame (normalised).
  virtual void OnStateUpdate(engine::Animator&, float /*before*/, float /*after*/) {}
  virtual void OnStateExit(engine::Animator&) {}
};

// Goes beside an Animator. Its state is read after the animator's update each frame, so a
// state entered and left within one frame is not reported.
class AnimatorStates : public engine::Component {
 public:
  template <class B, class... Args>
  B& Attach(std::string state, Args&&... args) {
    auto behaviour = std::make_unique<B>(std::forward<Args>(args)...);
    B& made = *behaviour;
    behaviours_.push_back({std::move(state), std::move(behaviour)});
    return made;
  }

  void Awake() override;
  void LateUpdate() override;

 private:
  template <class F>
  void Tell(const std::string& state, F&& f);

  engine::Ref<engine::Animator> animator_;
  std::vector<std::pair<std::string, std::unique_ptr<StateMachineBehaviour>>> behaviours_;
  std::string playing_;  // the state told of last; empty before the first frame
  float time_ = 0;       // its normalised time then
};

// Hides the animated object when the state it is attached to is left: a one-shot effect
// that goes away once its animation is over.
class DisableOnExit : public StateMachineBehaviour {
 public:
  void OnStateExit(engine::Animator& animator) override;
};

// Plays the sound NAME through the animated object's AnimationSound when its state passes
// NORMALIZED_TIME (an animation event).
class SoundEvent : public StateMachineBehaviour {
 public:
  SoundEvent(std::string soundName, float normalizedTime) : name(std::move(soundName)), at(normalizedTime) {}
  void OnStateEnter(engine::Animator& animator) override;
  void OnStateUpdate(engine::Animator& animator, float before, float after) override;

  const std::string name;
  const float at;

 private:
  void Play(engine::Animator& animator) const;
};
