#include "engine/tween/hot_tween.h"

#include <algorithm>

namespace engine {

void HotTween::Load(TweenRecord& r) {
  kind_ = Kind::None;
  const TweenRecord::State& s = r.state;
  if (r.parent || r.tweeners.size() != 1 || !(r.duration > 0) || r.settings.customEase || r.on.update) return;
  if (!s.started || s.loopEnded || s.completed || s.killed || s.paused || s.targetLost || s.halt || s.stepping ||
      s.completePending || s.muted != 0 || s.delayElapsed < r.settings.delay)
    return;
  Tweener& t = r.tweeners.front();
  if (!t.entered || t.start != 0 || t.duration != r.duration) return;
  const int increments = s.increments;
  std::visit(
      [&]<class B>(B& body) {
        if constexpr (std::is_same_v<B, ValueTweener<float>>)
          LoadValue(body, increments, Kind::Float);
        else if constexpr (std::is_same_v<B, ValueTweener<Vector2>>)
          LoadValue(body, increments, Kind::Vector2);
        else if constexpr (std::is_same_v<B, ValueTweener<Vector3>>)
          LoadValue(body, increments, Kind::Vector3);
      },
      t.body);
  if (!hot()) return;
  loopPos_ = s.loopPos;
  duration_ = r.duration;
  target_ = r.settings.target;
  applied_ = t.applied;
  ease_ = static_cast<uint8_t>(r.settings.ease);
  backward_ = s.backward;
  unscaled_ = r.settings.unscaled;
  // The playhead is not kept: a record put somewhere else than where its loop position says (by
  // a seek) takes one more step itself first.
  if (s.playhead != Playhead()) kind_ = Kind::None;
}

template <class T>
void HotTween::LoadValue(ValueTweener<T>& body, int increments, Kind kind) {
  if (body.property) {
    object_ = body.object;
    property_ = body.property;
  } else {
    if (!body.setter) return;
    object_ = &body.setter;
    property_ = Property<T>::OfFunction();
    if (!property_) return;
  }
  const T from = body.From(increments);
  std::memcpy(from_, &from, sizeof(T));
  std::memcpy(change_, &body.change, sizeof(T));
  kind_ = kind;
}

bool HotTween::EndLoop(TweenRecord& r, double& delta) {
  constexpr double kEpsilon = TweenRecord::kTimeEpsilon;
  const TweenRecord::Settings& settings = r.settings;
  if (delta < duration_ - loopPos_ - kEpsilon) return false;  // the loop goes on
  if (r.on.stepComplete || settings.loopType == LoopType::Incremental) return false;
  if (settings.loops >= 0 && r.state.completedLoops + 1 >= settings.loops) return false;
  const bool yoyo = settings.loopType == LoopType::Yoyo;
  const double left = std::max(0.0, delta - (duration_ - loopPos_));
  // Landing on the end, R begins the next loop at its next step; a yoyo's turn sets nothing, so
  // it may as well turn now.
  if ((!(left > 0) && !yoyo) || left >= duration_ - kEpsilon || !TargetAlive()) return false;
  const double to = TweenRecord::PlayheadOf(duration_, duration_, backward_, Ease(ease_));
  if (to < -kEpsilon && to >= Playhead()) return false;
  const float end = TweenRecord::Snapped(to / duration_);
  // The next loop begins: a yoyo turns round, and one playing forward again starts over.
  const bool rewind = !yoyo || backward_;
  ++r.state.completedLoops;
  if (yoyo) backward_ = !backward_;
  r.state.backward = backward_;
  loopPos_ = 0;
  delta = left;
  // The values the record would give: the loop's end, then the next loop's start. A setter that
  // takes the tween back to its record ends what is done here.
  Tweener& t = r.tweeners.front();
  const auto apply = [&](float f) {
    if (f == applied_) return true;
    applied_ = f;
    std::visit(
        [f]<class B>(B& body) {
          if constexpr (requires { body.setter; }) body.Apply(f, 0, {});
        },
        t.body);
    return hot();
  };
  if (apply(end) && rewind) apply(0);
  return true;
}

void HotTween::Store(TweenRecord& r) {
  if (!hot()) return;
  r.state.loopPos = loopPos_;
  r.state.playhead = Playhead();
  r.tweeners.front().applied = applied_;
  kind_ = Kind::None;
}

}  // namespace engine
