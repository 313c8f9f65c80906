// One tween or sequence as the tween manager keeps it: settings, callbacks, the timeline of
// tweeners, and where playback is. Records are pooled and named by Tween handles; a sequence
// owns the records of the tweens nested in it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweener.h"

namespace engine {

class TweenRecord {
 public:
  static constexpr double kNever = std::numeric_limits<double>::infinity();
  // Moments closer than this are the same moment: sums of float durations rarely land exactly.
  static constexpr double kTimeEpsilon = 1e-9;

  struct Settings {
    float delay = 0;
    int loops = 1;  // -1 loops forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    EaseFunction customEase;  // replaces ease when set
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    Handle target;  // empty for a tween with no target
  };
  struct Callbacks {
    std::function<void()> start, update, stepComplete, complete, kill;
  };
  struct State {
    double delayElapsed = 0;
    int completedLoops = 0;
    double loopPos = 0;      // seconds into the current loop
    double playhead = 0;     // where the timeline is: loopPos through the ease and the loop's direction
    bool loopEnded = false;  // a loop has just ended; the next begins with the next step
    bool backward = false;   // a yoyo loop playing back
    int increments = 0;      // incremental loops played
    bool started = false;    // OnStart has had its moment (once per tween)
    bool completed = false;
    bool completeReached = false;  // OnComplete has had its moment
    bool paused = false;
    bool killed = false;
    bool targetLost = false;
    bool stepping = false;  // the manager is stepping it (set on top-level tweens)
    bool halt = false;      // stop the step under way: paused, restarted or completing from a callback
    bool completePending = false;
    bool killAfterComplete = false;
    int muted = 0;  // while positive, moves apply values but run no callbacks
  };

  uint32_t index = 0;
  uint32_t generation = 1;
  bool inUse = false;
  Settings settings;
  State state;
  TweenRecord* parent = nullptr;  // the sequence that owns it; null for a top-level tween

  // The timeline: tweeners in the order they were added, the start of the step Join adds to,
  // and the length of one loop.
  std::vector<Tweener> tweeners;
  double stepStart = 0;
  double duration = 0;
  std::vector<Vector3> offsets;  // a punch's or shake's path
  Callbacks on;                  // last: stepping reads them least

  // Moves forward by DELTA seconds, running everything it passes in time order; uses what it
  // needs and leaves the rest in DELTA (only non-zero once the last loop has ended).
  void Step(double& delta);
  // Puts it at local time T (delay included) earlier than where it is, applying values only.
  void SeekBack(double t);

  // Seconds of local time until the next moment something happens in it, as seen going forward.
  double TimeToNextEvent() const;
  // Local time played, delay included.
  double Position() const;
  // Delay plus every loop; kNever when it loops forever.
  double TotalDuration() const;
  // Time played after the delay, every loop counted.
  double Elapsed() const;

  // Built in place: a tween is made every few frames, and its body holds std::functions.
  template <class Body>
  void AddTweener(double start, double length, Body&& body) {
    Tweener& t = tweeners.emplace_back();
    t.start = start;
    t.duration = length;
    t.body.template emplace<std::decay_t<Body>>(std::forward<Body>(body));
    duration = std::max(duration, start + length);
  }
  TweenRecord& Root();
  const TweenRecord& Root() const;
  // Whether the step under way must stop: the top-level tween was killed, paused or restarted.
  bool Halted() const;
  // Whether its target (or that of a sequence holding it) is gone. A top-level tween whose target
  // is gone is killed quietly here; a nested one carries on in time but touches nothing.
  bool Inert();
  // Flags it and everything nested in it killed.
  void MarkKilled();
  // Back to a blank record, keeping storage for reuse.
  void Reset();
  // Runs a callback unless muted or inert; false when the step under way must stop.
  bool Fire(std::function<void()>& callback);

  // Where a timeline of DURATION seconds stands LOOP_POS seconds into a loop played with a
  // standard EASE, going BACKWARD or not. A fast tween and its record share this arithmetic,
  // so either steps to the same value.
  [[gnu::always_inline]] static double PlayheadOf(double loopPos, double duration, bool backward, Ease ease) {
    if (ease == Ease::Linear) return backward ? duration - loopPos : loopPos;
    double f = duration > 0 ? loopPos / duration : 1.0;
    if (backward) f = 1 - f;
    return duration * EaseValue(ease, static_cast<float>(f));
  }
  // A tweener's progress F, pinned to its ends when within a moment of them.
  static float Snapped(double f) {
    if (std::abs(f - 1) <= kTimeEpsilon) return 1;
    if (std::abs(f) <= kTimeEpsilon) return 0;
    return static_cast<float>(f);
  }

 private:
  bool IsLinear() const { return !settings.customEase && settings.ease == Ease::Linear; }
  double PlayheadAt(double loopPos, bool backward) const;
  bool BeginLoop();
  bool Render();
  bool Rewind();
  bool MoveTimeline(double to);
  double NextEvent(const Tweener& t, double from) const;
  bool ReachForward(Tweener& t, double at);
  bool ReachBackward(Tweener& t, double at);
  float Fraction(const Tweener& t, double local) const;
  // Sets VALUE, the body of T, to where T stands LOCAL seconds in, unless it already is there;
  // false when the step under way must stop.
  template <class Value>
  bool ApplyAt(Tweener& t, Value& value, double local) {
    const float f = Fraction(t, local);
    if (f != t.applied) {
      t.applied = f;
      value.Apply(f, state.increments, offsets);
    }
    return !Halted();
  }
  bool Muted() const;
};

}  // namespace engine
