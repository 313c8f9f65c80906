#include "engine/tween/tween_record.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Calls SLOT, keeping it safe to replace from inside itself: it runs from a local, and goes back
// unless the call put a new one in its place.
void Invoke(std::function<void()>& slot) {
  std::function<void()> running = std::move(slot);
  slot = nullptr;
  running();
  if (!slot) slot = std::move(running);
}

}  // namespace

void TweenRecord::Step(double& delta) {
  if (state.completed || Halted()) return;
  if (state.delayElapsed < settings.delay) {
    const double left = settings.delay - state.delayElapsed;
    if (delta < left - kTimeEpsilon) {
      state.delayElapsed += delta;
      delta = 0;
      return;
    }
    delta = std::max(0.0, delta - left);
    state.delayElapsed = settings.delay;
  }
  if (!state.started) {
    state.started = true;
    if (!Fire(on.start)) return;
  }
  for (;;) {
    if (state.loopEnded && !BeginLoop()) return;
    const double remaining = duration - state.loopPos;
    const bool endsLoop = delta >= remaining - kTimeEpsilon;
    if (endsLoop) {
      delta = std::max(0.0, delta - remaining);
      state.loopPos = duration;
    } else {
      state.loopPos += delta;
      delta = 0;
    }
    if (!Render() || !endsLoop) return;
    ++state.completedLoops;
    state.loopEnded = true;
    const bool last = settings.loops >= 0 && state.completedLoops >= settings.loops;
    state.completed = last;
    if (!Fire(on.stepComplete)) return;
    if (last) {
      if (!Muted()) state.completeReached = true;
      Fire(on.complete);
      return;
    }
    // With no time left the next loop begins with the next step, so this one shows its end.
    if (delta <= 0 && duration > 0) return;
    // A zero-length loop repeated forever would never use up any time: one per step.
    if (duration <= 0 && settings.loops < 0) return;
  }
}

void TweenRecord::SeekBack(double t) {
  ++state.muted;
  state.completed = false;
  state.completeReached = false;
  state.delayElapsed = std::clamp(t, 0.0, static_cast<double>(settings.delay));
  const double inLoops = t - settings.delay;
  int loop = 0;
  double pos = 0;
  if (inLoops > 0 && duration > 0) {
    loop = static_cast<int>(std::floor(inLoops / duration));
    if (settings.loops >= 0) loop = std::min(loop, settings.loops - 1);
    loop = std::max(loop, 0);
    pos = std::min(inLoops - loop * duration, duration);
  }
  const bool backward = settings.loopType == LoopType::Yoyo && loop % 2 == 1;
  const int increments = settings.loopType == LoopType::Incremental ? loop : 0;
  bool ok = true;
  if (loop != state.completedLoops || state.loopEnded || backward != state.backward || increments != state.increments) {
    // Another loop: start it over so every tweener shows that loop's values.
    state.completedLoops = loop;
    state.backward = backward;
    state.increments = increments;
    for (Tweener& tw : tweeners) tw.applied = std::numeric_limits<float>::quiet_NaN();
    ok = Rewind();
  }
  state.loopEnded = false;
  state.loopPos = pos;
  if (ok) {
    // Going back in time can move the timeline either way (a yoyo loop plays it backwards).
    // Forward, it stops just short: what happens at the moment it lands on has not happened
    // yet, and runs when playback goes on from here.
    const double to = PlayheadAt(pos, backward);
    if (to < state.playhead)
      ok = MoveTimeline(to);
    else if (to - 2 * kTimeEpsilon > state.playhead)
      ok = MoveTimeline(to - 2 * kTimeEpsilon);
  }
  --state.muted;
  if (ok) Fire(on.update);
}

double TweenRecord::TimeToNextEvent() const {
  if (state.completed) return kNever;
  if (state.delayElapsed < settings.delay) return settings.delay - state.delayElapsed;
  if (!state.started || state.loopEnded) return 0;
  double next = duration - state.loopPos;
  // Moments inside the timeline map straight onto local time only while it plays forward
  // unchanged; otherwise the loop's end is the next moment this tween can name.
  if (!state.backward && IsLinear())
    for (const Tweener& t : tweeners) next = std::min(next, NextEvent(t, state.playhead) - state.playhead);
  return std::max(next, 0.0);
}

double TweenRecord::Position() const {
  if (state.completed) return TotalDuration();
  return state.delayElapsed + state.completedLoops * duration + (state.loopEnded ? 0 : state.loopPos);
}

double TweenRecord::TotalDuration() const {
  return settings.loops < 0 ? kNever : settings.delay + settings.loops * duration;
}

double TweenRecord::Elapsed() const {
  if (state.completed) return settings.loops * duration;
  return state.completedLoops * duration + (state.loopEnded ? 0 : state.loopPos);
}

TweenRecord& TweenRecord::Root() {
  TweenRecord* r = this;
  while (r->parent) r = r->parent;
  return *r;
}

const TweenRecord& TweenRecord::Root() const {
  const TweenRecord* r = this;
  while (r->parent) r = r->parent;
  return *r;
}

bool TweenRecord::Halted() const {
  const TweenRecord& root = Root();
  return root.state.killed || root.state.halt;
}

bool TweenRecord::Inert() {
  for (TweenRecord* r = this; r; r = r->parent) {
    if (r->state.targetLost) return true;
    if (r->settings.target.empty()) continue;
    const Object* target = Object::Resolve(r->settings.target);
    if (target && !target->IsDestroying()) continue;
    r->state.targetLost = true;
    if (!r->parent) r->MarkKilled();
    return true;
  }
  return false;
}

void TweenRecord::MarkKilled() {
  state.killed = true;
  for (Tweener& t : tweeners)
    if (auto* nested = std::get_if<NestedTweener>(&t.body)) nested->tween->MarkKilled();
}

void TweenRecord::Reset() {
  settings = {};
  // Most tweens set one callback or none: clear only those set.
  for (std::function<void()>* callback : {&on.start, &on.update, &on.stepComplete, &on.complete, &on.kill})
    if (*callback) *callback = nullptr;
  state = {};
  parent = nullptr;
  tweeners.clear();
  offsets.clear();
  stepStart = 0;
  duration = 0;
}

double TweenRecord::PlayheadAt(double loopPos, bool backward) const {
  if (!settings.customEase) return PlayheadOf(loopPos, duration, backward, settings.ease);
  double f = duration > 0 ? loopPos / duration : 1.0;
  if (backward) f = 1 - f;
  return duration * settings.customEase(static_cast<float>(f));
}

bool TweenRecord::BeginLoop() {
  state.loopEnded = false;
  state.loopPos = 0;
  if (settings.loopType == LoopType::Yoyo) {
    state.backward = !state.backward;
    // Played back, the timeline is already at its start; turning forward again re-arms it like
    // a fresh pass (a timeline of no length never moves back to re-arm itself).
    if (state.backward) return true;
  } else if (settings.loopType == LoopType::Incremental) {
    ++state.increments;
  }
  return Rewind();
}

bool TweenRecord::Render() {
  if (!MoveTimeline(PlayheadAt(state.loopPos, state.backward))) return false;
  return Fire(on.update);
}

bool TweenRecord::Rewind() {
  ++state.muted;
  bool ok = true;
  for (auto it = tweeners.rbegin(); ok && it != tweeners.rend(); ++it) {
    Tweener& t = *it;
    if (auto* callback = std::get_if<CallbackTweener>(&t.body)) {
      callback->fired = false;
    } else if (auto* nested = std::get_if<NestedTweener>(&t.body)) {
      if (t.entered) nested->tween->SeekBack(0);
      ok = !Halted();
    } else {
      ok = ReachBackward(t, 0);
    }
  }
  state.playhead = 0;
  --state.muted;
  return ok;
}

bool TweenRecord::MoveTimeline(double to) {
  if (to < state.playhead) {
    // Going back: latest first, so where tweeners of one value overlap the earliest has the
    // last word, as it had at that time going forward.
    state.playhead = to;
    for (auto it = tweeners.rbegin(); it != tweeners.rend(); ++it)
      if (!ReachBackward(*it, to)) return false;
    return true;
  }
  // Going forward: stop at every moment something happens, and bring every tweener there in
  // the order they were added, so callbacks run in time order (ties in insertion order) and a
  // value read at a tweener's start sees everything that came before it.
  for (;;) {
    double at = to;
    for (const Tweener& t : tweeners) at = std::min(at, NextEvent(t, state.playhead));
    state.playhead = at;
    for (Tweener& t : tweeners)
      if (!ReachForward(t, at)) return false;
    if (at >= to) return true;
  }
}

double TweenRecord::NextEvent(const Tweener& t, double from) const {
  return std::visit(Overloaded{
                        [](const IntervalTweener&) { return kNever; },
                        [&](const CallbackTweener& c) { return c.fired ? kNever : std::max(t.start, from); },
                        [&](const NestedTweener& n) {
                          if (!t.entered) return std::max(t.start, from);
                          const double next = n.tween->TimeToNextEvent();
                          return next == kNever ? kNever : std::max(t.start + n.tween->Position() + next, from);
                        },
                        [&](const auto&) { return t.entered ? kNever : std::max(t.start, from); },
                    },
                    t.body);
}

bool TweenRecord::ReachForward(Tweener& t, double at) {
  const double local = at - t.start;
  if (local < -kTimeEpsilon) return true;
  return std::visit(Overloaded{
                        [](IntervalTweener&) { return true; },
                        [&](CallbackTweener& c) {
                          if (c.fired) return true;
                          c.fired = true;
                          return Fire(c.callback);
                        },
                        [&](NestedTweener& n) {
                          t.entered = true;
                          double step = std::max(0.0, std::clamp(local, 0.0, t.duration) - n.tween->Position());
                          n.tween->Step(step);
                          return !Halted();
                        },
                        [&](auto& value) {
                          const bool entering = !t.entered;
                          t.entered = true;
                          if (Inert()) return !Halted();
                          if (entering) value.Capture(settings.relative);
                          return ApplyAt(t, value, local);
                        },
                    },
                    t.body);
}

bool TweenRecord::ReachBackward(Tweener& t, double at) {
  const double local = at - t.start;
  return std::visit(Overloaded{
                        [](IntervalTweener&) { return true; },
                        [&](CallbackTweener& c) {
                          if (local <= kTimeEpsilon) c.fired = false;
                          return true;
                        },
                        [&](NestedTweener& n) {
                          if (!t.entered) return true;
                          const double to = std::clamp(local, 0.0, t.duration);
                          // A tween of no length is crossed, like a callback, rather than entered.
                          const bool crossed = local <= kTimeEpsilon && n.tween->state.completed;
                          if (to < n.tween->Position() - kTimeEpsilon || crossed) n.tween->SeekBack(to);
                          return !Halted();
                        },
                        [&](auto& value) {
                          if (!t.entered || Inert()) return !Halted();
                          return ApplyAt(t, value, local);
                        },
                    },
                    t.body);
}

float TweenRecord::Fraction(const Tweener& t, double local) const {
  if (t.duration <= 0) return local < -kTimeEpsilon ? 0.0f : 1.0f;
  double f = local / t.duration;
  // An overshooting ease carries the playhead past the timeline's ends; only the tweeners that
  // touch that end follow it out.
  if (f < 0 && t.start > kTimeEpsilon) f = 0;
  if (f > 1 && t.start + t.duration < duration - kTimeEpsilon) f = 1;
  return Snapped(f);
}

bool TweenRecord::Muted() const {
  for (const TweenRecord* r = this; r; r = r->parent)
    if (r->state.muted > 0) return true;
  return false;
}

bool TweenRecord::Fire(std::function<void()>& callback) {
  if (callback && !Halted() && !Muted() && !Inert()) Invoke(callback);
  return !Halted();
}

}  // namespace engine
