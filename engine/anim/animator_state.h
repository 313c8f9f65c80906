// One state of an animator: a clip it plays (or none, for a state that only waits), a speed
// of its own, and its transitions out, tried in the order they were added.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_transition.h"

namespace engine {

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1;
  // A deque, so a transition being set up stays put while others are added.
  std::deque<AnimatorTransition> transitions;

  // Seconds one pass takes at speed 1; a state without a clip, or with an empty one, counts
  // as one second so that exit times still mean something.
  float length() const {
    const float len = clip ? clip->length() : 0;
    return len > 0 ? len : 1;
  }
  bool loops() const { return clip && clip->loop; }
};

}  // namespace engine
