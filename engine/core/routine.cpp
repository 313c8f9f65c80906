#include "engine/core/routine.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/time.h"

namespace engine {

compat::coroutine_handle<> Routine::FinalAwaiter::await_suspend(handle_type h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation && p.task && !p.task->stopped) {
    p.task->current = p.continuation;
    return p.continuation;
  }
  if (p.task && !p.continuation) p.task->done = true;
  return compat::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("Routine ended by an exception: ") + e.what());
  } catch (...) { Log::Error("Routine ended by an unknown exception"); }
  if (task) task->stopped = true;
}

compat::coroutine_handle<> Routine::await_suspend(handle_type parent) noexcept {
  promise_type& child = h_.promise();
  child.task = parent.promise().task;
  child.continuation = parent;
  if (child.task) child.task->current = h_;
  return h_;
}

namespace detail {
void SetWait(Routine::handle_type h, RoutineWait wait) {
  if (RoutineTask* t = h.promise().task) {
    t->wait = std::move(wait);
    t->waitFrame = Time::frameCount();
  }
}
}  // namespace detail

RoutineWait NextFrame::Wait() const {
  return {RoutineWait::Kind::Frame, static_cast<double>(Time::frameCount() + 1), {}};
}
RoutineWait WaitFrames::Wait() const {
  return {RoutineWait::Kind::Frame, static_cast<double>(Time::frameCount() + (frames < 1 ? 1 : frames)), {}};
}
RoutineWait WaitSeconds::Wait() const { return {RoutineWait::Kind::Seconds, Time::timeAsDouble() + seconds, {}}; }
RoutineWait WaitRealSeconds::Wait() const {
  return {RoutineWait::Kind::RealSeconds, Time::unscaledTimeAsDouble() + seconds, {}};
}
RoutineWait WaitUntil::Wait() const { return {RoutineWait::Kind::Until, 0, predicate}; }
RoutineWait WaitForEndOfFrame::Wait() const { return {RoutineWait::Kind::EndOfFrame, 0, {}}; }

}  // namespace engine
