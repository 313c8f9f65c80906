#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine {

RoutineTask::~RoutineTask() {
  // Destroying the root frame destroys the awaited children it holds.
  if (root) root.destroy();
}

RoutineHandle RoutineScheduler::Start(Handle owner, Routine routine) {
  auto task = std::make_unique<RoutineTask>();
  task->id = nextId_++;
  task->owner = owner;
  task->root = routine.release();
  if (!task->root) return {};
  task->root.promise().task = task.get();
  task->current = task->root;
  RoutineTask& t = *task;
  tasks_.push_back(std::move(task));
  ++iterating_;  // the vector may grow while the routine runs
  Step(t);
  --iterating_;
  RoutineHandle h{t.id};
  if (iterating_ == 0) Compact();
  return h;
}

void RoutineScheduler::Step(RoutineTask& t) {
  t.wait = {};
  t.running = true;
  t.current.resume();
  t.running = false;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& t : tasks_)
    if (t->id == handle.id) t->stopped = true;
  if (iterating_ == 0) Compact();
}

void RoutineScheduler::StopOwner(Handle owner) {
  for (auto& t : tasks_)
    if (t->owner == owner) t->stopped = true;
  if (iterating_ == 0) Compact();
}

bool RoutineScheduler::Ready(const RoutineTask& t, bool endOfFrame) {
  using K = RoutineWait::Kind;
  const RoutineWait& w = t.wait;
  if (endOfFrame != (w.kind == K::EndOfFrame)) return false;
  // Only the end-of-frame wait may end in the frame it was issued in.
  if (!endOfFrame && t.waitFrame == Time::frameCount()) return false;
  switch (w.kind) {
    case K::None: return true;
    case K::Frame: return Time::frameCount() >= static_cast<int>(w.until);
    case K::Seconds: return Time::timeAsDouble() >= w.until;
    case K::RealSeconds: return Time::unscaledTimeAsDouble() >= w.until;
    case K::Until: return !w.predicate || w.predicate();
    case K::EndOfFrame: return true;
  }
  return false;
}

void RoutineScheduler::Resume(bool endOfFrame) {
  ++iterating_;
  const size_t count = tasks_.size();  // routines started now first run in the next phase
  for (size_t i = 0; i < count; ++i) {
    RoutineTask& t = *tasks_[i];
    if (t.stopped || t.done || t.running) continue;
    if (!Object::Alive(t.owner)) {
      t.stopped = true;
      continue;
    }
    if (Ready(t, endOfFrame)) Step(t);
  }
  --iterating_;
  if (iterating_ == 0) Compact();
}

void RoutineScheduler::Compact() {
  // Destroying a frame may run destructors that stop other routines: take the dead ones out first.
  std::vector<std::unique_ptr<RoutineTask>> dead;
  auto it = std::stable_partition(tasks_.begin(), tasks_.end(),
                                  [](const auto& t) { return !(t->stopped || t->done) || t->running; });
  std::move(it, tasks_.end(), std::back_inserter(dead));
  tasks_.erase(it, tasks_.end());
  ++iterating_;
  dead.clear();
  --iterating_;
}

void RoutineScheduler::Clear() {
  for (auto& t : tasks_) t->stopped = true;
  if (iterating_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return std::any_of(tasks_.begin(), tasks_.end(),
                     [&](const auto& t) { return t->id == handle.id && !t->stopped && !t->done; });
}

size_t RoutineScheduler::count() const {
  return static_cast<size_t>(
      std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->stopped && !t->done; }));
}

}  // namespace engine
