// Keeps every tween: a pool of records reused without new allocations once warm, the list of
// top-level tweens in the order they were made, and the per-frame update that steps them.
// Kills only flag records; dead ones are dropped after the update's loop. Beside each record
// sits its HotTween, which steps the common tween without walking its record (loop ends only
// count themselves there).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/hot_tween.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_record.h"

namespace engine {

class TweenManager {
 public:
  static TweenManager& Get();

  // A fresh top-level record. One made during Update first steps in the next Update.
  TweenRecord& Create(Ease ease);
  Tween HandleOf(const TweenRecord& r) const { return {r.index, r.generation}; }
  // The record a handle names while it is alive, else nullptr. Find hands it whatever moved
  // while hot, so it can be read and changed; Peek leaves it be, for what stays put while hot
  // (whether it is alive, paused or complete, its length).
  TweenRecord* Find(uint32_t index, uint32_t generation);
  const TweenRecord* Peek(uint32_t index, uint32_t generation) const;

  // Steps scaled tweens, then unscaled ones, then drops the dead.
  void Update(float scaledDelta, float unscaledDelta);

  // Control of top-level tweens. From inside the tween's own step, completing waits until the
  // step has unwound, and pausing or restarting stops the step.
  void Kill(TweenRecord& r, bool complete);
  void Complete(TweenRecord& r);
  void Pause(TweenRecord& r);
  void Restart(TweenRecord& r);
  // Kills every live top-level tween whose target (nullptr when it has none) PRED accepts.
  // Tweens whose target is already gone end quietly without being asked about.
  int KillWhere(const std::function<bool(const Object*)>& pred, bool complete);
  int ActiveCount() const;

  // Sequence building: TWEEN joins SEQ's timeline at START.
  bool CanExtend(TweenRecord& seq, const char* what) const;
  void Adopt(TweenRecord& seq, Tween tween, double start, const char* what);

 private:
  TweenManager() = default;
  // Steps the first COUNT top-level tweens that run on that clock.
  void StepAll(bool unscaled, double delta, size_t count);
  void StepTopLevel(TweenRecord& r, double delta);
  // Puts the record at INDEX back in charge of its own stepping.
  void Cool(uint32_t index);
  void CompleteNow(TweenRecord& r);
  // Marks it killed and runs OnKill for what is nested in it, then for it.
  void Remove(TweenRecord& r);
  void NotifyKilled(TweenRecord& r);
  // Whether R is dead (killed, or its target gone), noting that the lists need a sweep.
  bool NoteKilled(TweenRecord& r);
  void Sweep();
  void Release(TweenRecord& r);

  std::vector<std::unique_ptr<TweenRecord>> pool_;
  std::vector<HotTween> hot_;  // by pool index; grows only between updates
  std::vector<uint32_t> free_;
  std::vector<uint32_t> active_;  // pool indices of top-level tweens, oldest first
  bool updating_ = false;
  bool dirty_ = false;           // something was killed or nested since the last sweep
  bool unscaledPending_ = true;  // the update's unscaled pass may have work
};

}  // namespace engine
