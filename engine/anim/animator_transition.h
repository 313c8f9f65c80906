// A way out of an animator state: the conditions on parameters that must all hold, an
// optional exit time, and how long the two states blend. Made by Animator::AddTransition and
// set up by chaining the calls below.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  std::string parameter;
  Mode mode = Mode::If;
  float threshold = 0;
};

class AnimatorTransition {
 public:
  // A bool that is on, or a trigger that is set (consumed when the transition is taken).
  AnimatorTransition& If(std::string parameter) { return When(std::move(parameter), AnimatorCondition::Mode::If); }
  AnimatorTransition& IfNot(std::string parameter) {
    return When(std::move(parameter), AnimatorCondition::Mode::IfNot);
  }
  AnimatorTransition& Greater(std::string parameter, float than) {
    return When(std::move(parameter), AnimatorCondition::Mode::Greater, than);
  }
  AnimatorTransition& Less(std::string parameter, float than) {
    return When(std::move(parameter), AnimatorCondition::Mode::Less, than);
  }
  AnimatorTransition& Equals(std::string parameter, int value) {
    return When(std::move(parameter), AnimatorCondition::Mode::Equals, static_cast<float>(value));
  }
  AnimatorTransition& NotEqual(std::string parameter, int value) {
    return When(std::move(parameter), AnimatorCondition::Mode::NotEqual, static_cast<float>(value));
  }
  AnimatorTransition& When(std::string parameter, AnimatorCondition::Mode mode, float threshold = 0) {
    conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
  }
  // Taken no sooner than when the state's normalised time reaches AT. Below 1 on a looping
  // clip it is a point in every loop.
  AnimatorTransition& ExitTime(float at) {
    hasExitTime = true;
    exitTime = at;
    return *this;
  }
  // Seconds over which the two states blend; 0 switches at once.
  AnimatorTransition& Duration(float seconds) {
    duration = seconds;
    return *this;
  }
  AnimatorTransition& ToSelf(bool allowed = true) {
    canTransitionToSelf = allowed;
    return *this;
  }

  int destination = -1;  // state index in the animator
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  float duration = 0;
  // For "any state" transitions: whether one may restart the state it leads to. Off by
  // default, as a bool condition would otherwise restart that state every frame.
  bool canTransitionToSelf = false;
};

}  // namespace engine
