// A handle to a tween or a sequence (a sequence is a tween whose timeline holds other tweens,
// intervals and callbacks). Handles are small values named by a generational id: a handle to a
// tween that was killed or finished reads inactive, ignores every call, and never reaches a
// newer tween that took over its slot.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/ease.h"

namespace engine {

class Object;
class TweenRecord;

enum class LoopType {
  Restart,      // every loop plays again from the start
  Yoyo,         // loops alternate forwards and backwards
  Incremental,  // every loop carries on from where the last ended, adding the change again
};

class Tween {
 public:
  Tween() = default;  // names no tween

  // Settings. Each returns the handle, so calls chain. A tween inside a sequence keeps the
  // length it had when it was added: its delay, loops and update type no longer change.
  Tween SetEase(Ease ease) const;
  Tween SetEase(EaseFunction curve) const;
  Tween SetDelay(float seconds) const;
  // LOOPS -1 loops forever (not allowed inside a sequence: it plays once there). Incremental
  // moves a tween's own values on by their change every loop; a sequence restarts instead.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  // Unscaled tweens run on real time and ignore the time scale.
  Tween SetUpdate(bool unscaled) const;
  // A tween with a target ends quietly once the target is destroyed: no setter, no callback,
  // not even OnKill. Tweens::Kill(target) finds it by its target.
  Tween SetTarget(const Object* target) const;
  // The end value is an offset from the value the tween starts from.
  Tween SetRelative(bool relative = true) const;
  // Off: a finished tween stays (inactive playback, handle still valid) until it is killed,
  // so it can be restarted.
  Tween SetAutoKill(bool autoKill) const;

  // OnStart: once, when it really starts (after its delay). OnUpdate: whenever it has moved.
  // OnStepComplete: at the end of every loop. OnComplete: once at the end. OnKill: when it is
  // removed for any reason (after OnComplete when it finishes). Inside a sequence, each runs as
  // the sequence's playhead passes that moment going forward.
  Tween OnStart(std::function<void()> callback) const;
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnStepComplete(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;
  Tween OnKill(std::function<void()> callback) const;

  // Building a sequence, before it starts playing. Append opens a step at the end, Join adds
  // to the step last opened, Insert opens one at TIME. The added tween is owned by the
  // sequence from then on (its handle still reads it, but control goes through the sequence).
  Tween Append(Tween tween) const;
  Tween Join(Tween tween) const;
  Tween Insert(float time, Tween tween) const;
  Tween AppendInterval(float seconds) const;
  // Moves everything already in the sequence later by SECONDS.
  Tween PrependInterval(float seconds) const;
  Tween AppendCallback(std::function<void()> callback) const;
  Tween InsertCallback(float time, std::function<void()> callback) const;

  // COMPLETE jumps to the end state (skipping the callbacks on the way) and runs OnComplete
  // before OnKill; otherwise the tween stays where it is and only OnKill runs.
  void Kill(bool complete = false) const;
  // Jumps to the end state and runs OnComplete; a tween that loops forever ends its current loop.
  void Complete() const;
  void Pause() const;
  void Play() const;
  // Back to the start (values and delay included) and playing; OnStart does not run again.
  void Restart() const;

  bool IsActive() const;
  bool IsPlaying() const;
  // Seconds played after the delay, all loops counted.
  float Elapsed() const;
  // Seconds of all loops, delay excluded; infinity when it loops forever.
  float Duration() const;

  bool operator==(const Tween&) const = default;

 private:
  friend class TweenManager;
  Tween(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
  TweenRecord* Live() const;
  // The record while it is live, for reading only what a hot tween leaves unchanged.
  const TweenRecord* Seen() const;
  // The record, when it is live and at the top level; warns naming WHAT otherwise.
  TweenRecord* TopLevel(const char* what) const;

  uint32_t index_ = 0;
  uint32_t generation_ = 0;  // 0 names no tween
};

}  // namespace engine
