// The pieces a tween's timeline is made of. A tween is a list of steps, each a list of tweeners
// that run together; every tweener keeps its step's start time, and the order they were added
// in settles which goes first when two things happen at the same moment.
#pragma once

#include <functional>
#include <limits>
#include <variant>

#include "engine/core/math.h"
#include "engine/tween/motion_tweeners.h"
#include "engine/tween/value_tweener.h"

namespace engine {

class TweenRecord;

// Time that only fills the timeline.
struct IntervalTweener {};

// A call at one moment of the timeline. It fires when the playhead passes it going forward,
// once each time, and is re-armed when the playhead goes back over it.
struct CallbackTweener {
  std::function<void()> callback;
  bool fired = false;
};

// A whole tween (with its own delay, loops, ease and callbacks) owned by a sequence.
struct NestedTweener {
  TweenRecord* tween = nullptr;
};

using TweenerBody =
    std::variant<IntervalTweener, CallbackTweener, NestedTweener, ValueTweener<float>, ValueTweener<Vector2>,
                 ValueTweener<Vector3>, ValueTweener<Color>, OffsetPathTweener, JumpTweener>;

struct Tweener {
  double start = 0;  // in the owning tween's timeline, seconds
  double duration = 0;
  TweenerBody body;
  bool entered = false;  // the playhead has reached it; a value tweener has read its start value
  // The progress last given to a value tweener, so one that has nothing new to show (it ended,
  // or has not begun) is not set again over a later tweener of the same value.
  float applied = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace engine
