#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace engine {

TweenManager& TweenManager::Get() {
  static TweenManager manager;
  return manager;
}

TweenRecord& TweenManager::Create(Ease ease) {
  TweenRecord* r;
  if (!free_.empty()) {
    r = pool_[free_.back()].get();
    free_.pop_back();
  } else {
    pool_.push_back(std::make_unique<TweenRecord>());
    // Not while updating: a hot tween whose setter makes tweens must stay where it is.
    if (!updating_) hot_.resize(pool_.size());
    r = pool_.back().get();
    r->index = static_cast<uint32_t>(pool_.size() - 1);
  }
  r->inUse = true;
  r->settings.ease = ease;
  active_.push_back(r->index);
  return *r;
}

const TweenRecord* TweenManager::Peek(uint32_t index, uint32_t generation) const {
  if (generation == 0 || index >= pool_.size()) return nullptr;
  const TweenRecord* r = pool_[index].get();
  return r->inUse && r->generation == generation && !r->state.killed ? r : nullptr;
}

TweenRecord* TweenManager::Find(uint32_t index, uint32_t generation) {
  if (!Peek(index, generation)) return nullptr;
  Cool(index);
  // Called back from a tween during the update: it may have changed any tween's clock.
  if (updating_) unscaledPending_ = true;
  return pool_[index].get();
}

void TweenManager::Cool(uint32_t index) {
  if (index < hot_.size()) hot_[index].Store(*pool_[index]);
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
  if (updating_) {
    Log::Warning("Tweens::Update: called from inside a tween callback; ignored");
    return;
  }
  updating_ = true;
  const size_t count = active_.size();  // tweens made from now on wait for the next update
  unscaledPending_ = false;
  StepAll(false, std::max(0.0f, scaledDelta), count);
  if (unscaledPending_) StepAll(true, std::max(0.0f, unscaledDelta), count);
  updating_ = false;
  hot_.resize(pool_.size());
  if (dirty_) Sweep();
}

void TweenManager::StepAll(bool unscaled, double delta, size_t count) {
  // How many tweens ahead the setters are fetched: far enough to hide a trip to memory.
  constexpr size_t kAhead = 8;
  for (size_t i = 0; i < count; ++i) {
    if (i + kAhead < count) hot_[active_[i + kAhead]].Prefetch();
    const uint32_t index = active_[i];
    double left = delta;
    if (HotTween& hot = hot_[index]; hot.hot()) {
      if (hot.unscaled() != unscaled) {
        unscaledPending_ = true;
        continue;
      }
      if (hot.Step(delta)) continue;
      if (hot.EndLoop(*pool_[index], left) && hot.hot() && hot.Step(left)) continue;
      Cool(index);
    }
    TweenRecord& r = *pool_[index];
    if (r.parent || r.state.killed || r.state.paused || r.state.completed) continue;
    if (r.settings.unscaled != unscaled) {
      unscaledPending_ = true;
      continue;
    }
    StepTopLevel(r, left);
    if (!r.state.killed) hot_[index].Load(r);
  }
}

void TweenManager::StepTopLevel(TweenRecord& r, double delta) {
  r.state.halt = false;
  r.state.stepping = true;
  if (!r.Inert()) r.Step(delta);
  r.state.stepping = false;
  if (NoteKilled(r)) return;
  if (r.state.completePending) {
    const bool kill = r.state.killAfterComplete || r.settings.autoKill;
    r.state.completePending = r.state.killAfterComplete = false;
    CompleteNow(r);
    if (!NoteKilled(r) && kill) Remove(r);
    return;
  }
  if (!r.state.completed) return;
  CompleteNow(r);  // runs OnComplete if the step was stopped before it
  if (!NoteKilled(r) && r.settings.autoKill) Remove(r);
}

void TweenManager::Kill(TweenRecord& r, bool complete) {
  if (complete && !r.state.completed) {
    if (r.state.stepping) {
      r.state.completePending = r.state.killAfterComplete = r.state.halt = true;
      return;
    }
    CompleteNow(r);
    if (NoteKilled(r)) return;
  }
  Remove(r);
}

void TweenManager::Complete(TweenRecord& r) {
  if (r.state.stepping) {
    r.state.completePending = r.state.halt = true;
    return;
  }
  CompleteNow(r);
  if (!NoteKilled(r) && r.settings.autoKill) Remove(r);
}

void TweenManager::Pause(TweenRecord& r) {
  r.state.paused = true;
  if (r.state.stepping) r.state.halt = true;
}

void TweenManager::Restart(TweenRecord& r) {
  r.state.paused = false;
  if (r.state.stepping) r.state.halt = true;
  r.SeekBack(0);
  NoteKilled(r);
}

void TweenManager::CompleteNow(TweenRecord& r) {
  r.state.halt = false;  // never stepping here: completing from inside a step waits for it to end
  if (!r.state.completed) {
    // A tween looping forever ends with the loop under way.
    if (r.settings.loops < 0) r.settings.loops = std::max(1, r.state.completedLoops + (r.state.loopEnded ? 0 : 1));
    if (r.state.loopEnded && r.state.completedLoops >= r.settings.loops) {
      r.state.completed = true;
    } else {
      ++r.state.muted;
      r.state.stepping = true;
      double rest = r.TotalDuration() - r.Position();
      r.Step(rest);
      r.state.stepping = false;
      --r.state.muted;
      if (r.state.killed) return;
      r.state.completed = true;
    }
  }
  if (!r.state.completeReached) {
    r.state.completeReached = true;
    r.Fire(r.on.complete);
  }
}

void TweenManager::Remove(TweenRecord& r) {
  if (r.state.killed) return;
  r.MarkKilled();
  dirty_ = true;
  NotifyKilled(r);
}

void TweenManager::NotifyKilled(TweenRecord& r) {
  for (Tweener& t : r.tweeners)
    if (auto* nested = std::get_if<NestedTweener>(&t.body)) NotifyKilled(*nested->tween);
  if (!r.on.kill || r.Inert()) return;
  std::function<void()> callback = std::move(r.on.kill);  // once only
  r.on.kill = nullptr;
  callback();
}

int TweenManager::KillWhere(const std::function<bool(const Object*)>& pred, bool complete) {
  int killed = 0;
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t index = active_[i];
    TweenRecord& r = *pool_[index];
    if (r.parent || r.state.killed) continue;
    if (NoteKilled(r)) {
      Cool(index);
      continue;
    }
    const Object* target = r.settings.target.empty() ? nullptr : Object::Resolve(r.settings.target);
    if (!pred(target)) continue;
    Cool(index);
    Kill(r, complete);
    ++killed;
  }
  return killed;
}

int TweenManager::ActiveCount() const {
  int n = 0;
  for (const uint32_t index : active_)
    if (!pool_[index]->parent && !pool_[index]->state.killed) ++n;
  return n;
}

bool TweenManager::CanExtend(TweenRecord& seq, const char* what) const {
  if (seq.parent || seq.state.started) {
    Log::Warning(std::string("Tween::") + what + ": the sequence is " +
                 (seq.parent ? "inside another sequence" : "already playing") + "; ignored");
    return false;
  }
  return true;
}

void TweenManager::Adopt(TweenRecord& seq, Tween tween, double start, const char* what) {
  TweenRecord* child = Find(tween.index_, tween.generation_);
  const char* refusal = !child                                                  ? "the tween is not active"
                        : child == &seq                                         ? "a sequence cannot hold itself"
                        : child->parent                                         ? "the tween is already in a sequence"
                        : child->state.started || child->state.delayElapsed > 0 ? "the tween has already begun"
                                                                                : nullptr;
  if (refusal) {
    Log::Warning(std::string("Tween::") + what + ": " + refusal + "; ignored");
    return;
  }
  if (child->settings.loops < 0) {
    Log::Warning(std::string("Tween::") + what + ": a tween looping forever plays once inside a sequence");
    child->settings.loops = 1;
  }
  child->parent = &seq;
  dirty_ = true;  // it leaves the top-level list
  seq.stepStart = start;
  seq.AddTweener(start, child->TotalDuration(), NestedTweener{child});
}

bool TweenManager::NoteKilled(TweenRecord& r) {
  if (!r.state.killed && !r.Inert()) return false;
  dirty_ = true;
  return true;
}

void TweenManager::Sweep() {
  dirty_ = false;
  size_t kept = 0;
  for (const uint32_t index : active_) {
    TweenRecord& r = *pool_[index];
    if (!r.inUse || r.parent) continue;  // released with its sequence, or now owned by one
    if (r.state.killed) {
      Release(r);
      continue;
    }
    active_[kept++] = index;
  }
  active_.resize(kept);
}

void TweenManager::Release(TweenRecord& r) {
  for (Tweener& t : r.tweeners)
    if (auto* nested = std::get_if<NestedTweener>(&t.body)) Release(*nested->tween);
  r.Reset();
  if (r.index < hot_.size()) hot_[r.index].Clear();
  r.inUse = false;
  if (++r.generation == 0) r.generation = 1;
  free_.push_back(r.index);
}

}  // namespace engine
