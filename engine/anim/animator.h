// Plays animation clips on an object and its children through a small state machine:
// parameters (int, float, bool, trigger) set by the game, states with a clip each, and
// transitions between them on conditions, exit times and blends. Clips are sampled every
// Update at the animator's speed.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/anim/animator_state.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

enum class AnimatorParameterType { Int, Float, Bool, Trigger };

class Animator : public Component {
 public:
  // Multiplies every state's speed; 0 holds the pose.
  float speed = 1;
  bool useUnscaledTime = false;

  // The graph. The first state added is where the animator starts.
  AnimatorState& AddState(std::string name, AnimationClip clip);
  AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr);
  // A transition out of FROM, or out of whatever state is playing. Unknown states get one
  // error line and a transition that is never taken.
  AnimatorTransition& AddTransition(const std::string& from, const std::string& to);
  AnimatorTransition& AddAnyStateTransition(const std::string& to);
  void AddParameter(const std::string& name, AnimatorParameterType type);

  // Parameters. Unknown names and mismatched kinds get one warning line and change nothing;
  // reading one gives 0 or false.
  void SetInteger(const std::string& name, int value);
  void SetFloat(const std::string& name, float value);
  void SetBool(const std::string& name, bool value);
  // A trigger stays set until a transition that tests it is taken, or it is reset.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  int GetInteger(const std::string& name) const;
  float GetFloat(const std::string& name) const;
  // Also reads whether a trigger is set.
  bool GetBool(const std::string& name) const;

  // Jumps to STATE at NORMALIZED_TIME, dropping any blend under way.
  void Play(const std::string& state, float normalizedTime = 0);
  const std::string& currentStateName() const;
  // How far the current state is: 0 at its start, 1 after one pass, 2.5 halfway through its
  // third loop.
  float normalizedTime() const;
  bool IsInTransition() const { return next_ >= 0; }
  // The state being blended to, or empty.
  const std::string& nextStateName() const;

  // Runs the state machine for SECONDS and poses the objects (Update does this each frame).
  void Advance(float seconds);

  void Update() override;

 private:
  struct Parameter {
    std::string name;
    AnimatorParameterType type;
    float number = 0;  // ints and floats
    bool on = false;   // bools and triggers
  };

  // The parameter NAME of kind TYPE, or null after one warning line saying why not.
  const Parameter* Find(const std::string& name, AnimatorParameterType type, const char* action) const;
  Parameter* Find(const std::string& name, AnimatorParameterType type, const char* action);
  const Parameter* Peek(const std::string& name) const;
  bool Holds(const AnimatorCondition& c) const;
  // The first transition that may be taken now, given the current state's time before and
  // after this frame (normalised); OVERSHOOT is how far past its exit time it is, in seconds.
  const AnimatorTransition* Choose(float before, float after, float& overshoot);
  void Take(const AnimatorTransition& t, float overshoot);
  void Pose();
  Transform* Target(const std::string& path);

  std::deque<AnimatorState> states_;
  std::deque<AnimatorTransition> anyState_;
  std::deque<AnimatorTransition> unreachable_;  // handed out for bad AddTransition calls
  std::vector<Parameter> parameters_;
  std::unordered_map<std::string, Ref<Transform>> targets_;
  mutable std::unordered_set<std::string> reported_;  // paths and parameters already warned about

  int current_ = -1;
  float time_ = 0;  // seconds into the current state's clip, not wrapped
  int next_ = -1;
  float nextTime_ = 0;
  float blendElapsed_ = 0, blendDuration_ = 0;
  bool warnedSpeed_ = false;
};

}  // namespace engine
