#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

const char* KindName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Int: return "an int";
    case AnimatorParameterType::Float: return "a float";
    case AnimatorParameterType::Bool: return "a bool";
    case AnimatorParameterType::Trigger: return "a trigger";
  }
  return "a parameter";
}

template <class T>
using Tracks = std::vector<AnimationClip::Track<T>>;

template <class T>
const AnimationClip::Track<T>* TrackFor(const Tracks<T>* tracks, const std::string& path) {
  if (!tracks) return nullptr;
  for (const auto& t : *tracks)
    if (t.path == path) return &t;
  return nullptr;
}

// Hands SET every curve of the state blended from (FROM at FROM_TIME) toward (TO at TO_TIME)
// by WEIGHT. A curve only one side has is that side's alone; sprites switch halfway.
template <class T, class Set>
void Blend(const Tracks<T>* from, float fromTime, const Tracks<T>* to, float toTime, float weight, Set&& set) {
  if (from)
    for (const auto& track : *from) {
      const auto* other = TrackFor(to, track.path);
      if constexpr (Interpolable<T>) {
        const T value = track.keys.Evaluate(fromTime);
        set(track.path, other ? KeyLerp(value, other->keys.Evaluate(toTime), weight) : value);
      } else {
        set(track.path, other && weight >= 0.5f ? other->keys.KeyAt(toTime).value : track.keys.KeyAt(fromTime).value);
      }
    }
  if (to)
    for (const auto& track : *to)
      if (!TrackFor(from, track.path)) {
        if constexpr (Interpolable<T>)
          set(track.path, track.keys.Evaluate(toTime));
        else
          set(track.path, track.keys.KeyAt(toTime).value);
      }
}

}  // namespace

AnimatorState& Animator::AddState(std::string stateName, AnimationClip clip) {
  return AddState(std::move(stateName), std::make_shared<const AnimationClip>(std::move(clip)));
}

AnimatorState& Animator::AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip) {
  for (AnimatorState& s : states_)
    if (s.name == stateName) {
      Log::Warning("Animator on '" + name() + "': state '" + stateName + "' exists already; its clip is replaced");
      s.clip = std::move(clip);
      return s;
    }
  states_.push_back({std::move(stateName), std::move(clip), 1, {}});
  return states_.back();
}

AnimatorTransition& Animator::AddTransition(const std::string& from, const std::string& to) {
  auto source = std::find_if(states_.begin(), states_.end(), [&](const AnimatorState& s) { return s.name == from; });
  AnimatorTransition& t = source == states_.end() ? unreachable_.emplace_back() : source->transitions.emplace_back();
  if (source == states_.end()) {
    Log::Error("Animator on '" + name() + "': no state '" + from + "' to leave; the transition is never taken");
    return t;
  }
  t.destination = static_cast<int>(
      std::find_if(states_.begin(), states_.end(), [&](const AnimatorState& s) { return s.name == to; }) -
      states_.begin());
  if (t.destination == static_cast<int>(states_.size())) {
    Log::Error("Animator on '" + name() + "': no state '" + to + "' to go to; the transition is never taken");
    t.destination = -1;
  }
  return t;
}

AnimatorTransition& Animator::AddAnyStateTransition(const std::string& to) {
  AnimatorTransition& t = anyState_.emplace_back();
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == to) t.destination = static_cast<int>(i);
  if (t.destination < 0)
    Log::Error("Animator on '" + name() + "': no state '" + to + "' to go to; the transition is never taken");
  return t;
}

void Animator::AddParameter(const std::string& paramName, AnimatorParameterType type) {
  if (Peek(paramName)) {
    Log::Warning("Animator on '" + name() + "': parameter '" + paramName + "' exists already");
    return;
  }
  parameters_.push_back({paramName, type});
}

const Animator::Parameter* Animator::Peek(const std::string& paramName) const {
  for (const Parameter& p : parameters_)
    if (p.name == paramName) return &p;
  return nullptr;
}

const Animator::Parameter* Animator::Find(const std::string& paramName, AnimatorParameterType type,
                                          const char* action) const {
  const Parameter* p = Peek(paramName);
  if (p && p->type == type) return p;
  if (reported_.insert("parameter " + paramName).second) {
    if (!p)
      Log::Warning("Animator on '" + name() + "': no parameter '" + paramName + "' to " + action);
    else
      Log::Warning("Animator on '" + name() + "': '" + paramName + "' is " + KindName(p->type) + ", not " +
                   KindName(type) + "; it is left as it is");
  }
  return nullptr;
}

Animator::Parameter* Animator::Find(const std::string& paramName, AnimatorParameterType type, const char* action) {
  return const_cast<Parameter*>(std::as_const(*this).Find(paramName, type, action));
}

void Animator::SetInteger(const std::string& n, int value) {
  if (Parameter* p = Find(n, AnimatorParameterType::Int, "set")) p->number = static_cast<float>(value);
}
void Animator::SetFloat(const std::string& n, float value) {
  if (Parameter* p = Find(n, AnimatorParameterType::Float, "set")) p->number = value;
}
void Animator::SetBool(const std::string& n, bool value) {
  if (Parameter* p = Find(n, AnimatorParameterType::Bool, "set")) p->on = value;
}
void Animator::SetTrigger(const std::string& n) {
  if (Parameter* p = Find(n, AnimatorParameterType::Trigger, "set")) p->on = true;
}
void Animator::ResetTrigger(const std::string& n) {
  if (Parameter* p = Find(n, AnimatorParameterType::Trigger, "reset")) p->on = false;
}
int Animator::GetInteger(const std::string& n) const {
  const Parameter* p = Find(n, AnimatorParameterType::Int, "read");
  return p ? static_cast<int>(p->number) : 0;
}
float Animator::GetFloat(const std::string& n) const {
  const Parameter* p = Find(n, AnimatorParameterType::Float, "read");
  return p ? p->number : 0;
}
bool Animator::GetBool(const std::string& n) const {
  const Parameter* p = Peek(n);
  if (!p || p->type != AnimatorParameterType::Trigger) p = Find(n, AnimatorParameterType::Bool, "read");
  return p && p->on;
}

void Animator::Play(const std::string& state, float normalizedTime) {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == state) {
      current_ = static_cast<int>(i);
      time_ = normalizedTime * states_[i].length();
      next_ = -1;
      Pose();
      return;
    }
  Log::Error("Animator on '" + name() + "': no state '" + state + "' to play");
}

const std::string& Animator::currentStateName() const {
  static const std::string kNone;
  if (states_.empty()) return kNone;
  return states_[static_cast<size_t>(std::max(current_, 0))].name;
}

float Animator::normalizedTime() const {
  return current_ < 0 ? 0 : time_ / states_[static_cast<size_t>(current_)].length();
}

const std::string& Animator::nextStateName() const {
  static const std::string kNone;
  return next_ < 0 ? kNone : states_[static_cast<size_t>(next_)].name;
}

void Animator::Update() { Advance(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void Animator::Advance(float seconds) {
  if (states_.empty()) return;
  if (speed < 0 && !warnedSpeed_) {
    warnedSpeed_ = true;
    Log::Warning("Animator on '" + name() + "': speed " + std::to_string(speed) + " cannot play backwards; it holds");
  }
  const float dt = std::max(seconds, 0.0f) * std::max(speed, 0.0f);
  if (current_ < 0) current_ = 0;
  const AnimatorState& state = states_[static_cast<size_t>(current_)];
  const float before = time_ / state.length();
  time_ += dt * state.speed;
  if (next_ >= 0) {
    nextTime_ += dt * states_[static_cast<size_t>(next_)].speed;
    blendElapsed_ += dt;
    if (blendElapsed_ >= blendDuration_) {
      current_ = next_;
      time_ = nextTime_;
      next_ = -1;
    }
  } else {
    float overshoot = 0;
    if (const AnimatorTransition* t = Choose(before, time_ / state.length(), overshoot)) Take(*t, overshoot);
  }
  Pose();
}

bool Animator::Holds(const AnimatorCondition& c) const {
  const Parameter* p = Peek(c.parameter);
  if (!p) {
    if (reported_.insert("condition " + c.parameter).second)
      Log::Warning("Animator on '" + name() + "': a transition tests '" + c.parameter +
                   "', which is no parameter; it is never taken");
    return false;
  }
  using Mode = AnimatorCondition::Mode;
  if (p->type == AnimatorParameterType::Bool || p->type == AnimatorParameterType::Trigger)
    return c.mode == Mode::If ? p->on : c.mode == Mode::IfNot && !p->on;
  switch (c.mode) {
    case Mode::Greater: return p->number > c.threshold;
    case Mode::Less: return p->number < c.threshold;
    case Mode::Equals: return p->number == c.threshold;
    case Mode::NotEqual: return p->number != c.threshold;
    case Mode::If:
    case Mode::IfNot: break;
  }
  return false;
}

const AnimatorTransition* Animator::Choose(float before, float after, float& overshoot) {
  const AnimatorState& state = states_[static_cast<size_t>(current_)];
  auto ready = [&](const AnimatorTransition& t) {
    if (t.destination < 0) return false;
    float over = 0;
    if (t.hasExitTime) {
      if (after < t.exitTime) return false;
      // On a looping clip an exit time below 1 comes round again in every loop; it counts
      // only in the frame it is passed.
      const bool everyLoop = state.loops() && t.exitTime < 1;
      const float mark = everyLoop ? std::floor(after - t.exitTime) + t.exitTime : t.exitTime;
      if (everyLoop && mark <= before) return false;
      if (mark > before) over = (after - mark) * state.length();
    }
    if (!std::all_of(t.conditions.begin(), t.conditions.end(), [&](const auto& c) { return Holds(c); })) return false;
    overshoot = over;
    return true;
  };
  for (const AnimatorTransition& t : anyState_)
    if ((t.destination != current_ || t.canTransitionToSelf) && ready(t)) return &t;
  for (const AnimatorTransition& t : state.transitions)
    if (ready(t)) return &t;
  return nullptr;
}

void Animator::Take(const AnimatorTransition& t, float overshoot) {
  for (const AnimatorCondition& c : t.conditions)
    for (Parameter& p : parameters_)
      if (p.name == c.parameter && p.type == AnimatorParameterType::Trigger) p.on = false;
  if (t.duration <= 0) {
    current_ = t.destination;
    time_ = overshoot;
    return;
  }
  next_ = t.destination;
  nextTime_ = overshoot;
  blendElapsed_ = 0;
  blendDuration_ = t.duration;
}

Transform* Animator::Target(const std::string& path) {
  if (path.empty()) return transform();
  auto it = targets_.find(path);
  if (it != targets_.end() && it->second) return it->second;
  Transform* found = transform()->Find(path);
  if (!found) {
    if (reported_.insert("path " + path).second)
      Log::Warning("Animator on '" + name() + "': no child '" + path + "' to animate");
    return nullptr;
  }
  targets_[path] = found;
  return found;
}

void Animator::Pose() {
  if (current_ < 0) return;
  const AnimationClip* a = states_[static_cast<size_t>(current_)].clip.get();
  const AnimationClip* b = next_ >= 0 ? states_[static_cast<size_t>(next_)].clip.get() : nullptr;
  const float ta = a ? a->LocalTime(time_) : 0, tb = b ? b->LocalTime(nextTime_) : 0;
  const float w = next_ >= 0 ? Mathf::Clamp01(blendElapsed_ / blendDuration_) : 0;

  Blend(a ? &a->positions() : nullptr, ta, b ? &b->positions() : nullptr, tb, w,
        [&](const std::string& path, Vector3 v) {
          if (Transform* t = Target(path)) t->SetLocalPosition(v);
        });
  Blend(a ? &a->rotations() : nullptr, ta, b ? &b->rotations() : nullptr, tb, w,
        [&](const std::string& path, float degrees) {
          if (Transform* t = Target(path)) {
            Vector3 e = t->localEulerAngles();
            e.z = degrees;
            t->SetLocalEulerAngles(e);
          }
        });
  Blend(a ? &a->scales() : nullptr, ta, b ? &b->scales() : nullptr, tb, w, [&](const std::string& path, Vector3 v) {
    if (Transform* t = Target(path)) t->SetLocalScale(v);
  });
  Blend(a ? &a->colors() : nullptr, ta, b ? &b->colors() : nullptr, tb, w, [&](const std::string& path, Color c) {
    Transform* t = Target(path);
    if (!t) return;
    if (auto* sr = t->GetComponent<SpriteRenderer>())
      sr->color = c;
    else if (auto* g = t->GetComponent<Graphic>())
      g->color = c;
  });
  Blend(a ? &a->sprites() : nullptr, ta, b ? &b->sprites() : nullptr, tb, w,
        [&](const std::string& path, const Sprite& s) {
          Transform* t = Target(path);
          if (!t) return;
          // Assigned only when it changes, so a held sprite costs no copy.
          if (auto* sr = t->GetComponent<SpriteRenderer>()) {
            if (!(sr->sprite == s)) sr->sprite = s;
          } else if (auto* img = t->GetComponent<Image>()) {
            if (!(img->sprite == s)) img->sprite = s;
          }
        });
}

}  // namespace engine
