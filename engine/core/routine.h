// Step-wise routines on C++20 coroutines. A member function returning Routine is started
// with Component::StartRoutine; it runs at once until its first wait. A wait never ends in the
// frame it was issued in: the routine resumes in a later frame's routine phase once its wait
// is over (WaitForEndOfFrame alone comes back after this frame is drawn). Awaiting another
// Routine runs it inline: the awaiting one goes on as soon as it ends, at once if it never waits.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/compat_coroutine.h"

namespace engine {

struct RoutineTask;

class Routine {
 public:
  struct promise_type;
  using handle_type = compat::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    compat::coroutine_handle<> await_suspend(handle_type h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineTask* task = nullptr;
    compat::coroutine_handle<> continuation;  // the routine awaiting this one, if any
    Routine get_return_object() { return Routine(handle_type::from_promise(*this)); }
    compat::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  // Awaiting a routine runs it as a child of the awaiting one.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  compat::coroutine_handle<> await_suspend(handle_type parent) noexcept;
  void await_resume() const noexcept {}

 private:
  friend class RoutineScheduler;
  explicit Routine(handle_type h) : h_(h) {}
  handle_type release() { return std::exchange(h_, {}); }
  handle_type h_;
};

struct RoutineHandle {
  uint64_t id = 0;
  bool operator==(const RoutineHandle&) const = default;
};

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, Frame, Seconds, RealSeconds, Until, EndOfFrame };
  Kind kind = Kind::None;
  double until = 0;  // frame number or time, by kind
  std::function<bool()> predicate;
};

namespace detail {
// Records the wait on the task of the suspending routine.
void SetWait(Routine::handle_type h, RoutineWait wait);
}  // namespace detail

// Base for the awaitables below: always suspends, then records its wait.
template <class Derived>
struct RoutineAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::handle_type h) { detail::SetWait(h, static_cast<Derived*>(this)->Wait()); }
  void await_resume() const noexcept {}
};

// Resumes in the next frame's routine phase.
struct NextFrame : RoutineAwaiter<NextFrame> {
  RoutineWait Wait() const;
};
// Resumes N frames later (N >= 1).
struct WaitFrames : RoutineAwaiter<WaitFrames> {
  explicit WaitFrames(int n) : frames(n) {}
  int frames;
  RoutineWait Wait() const;
};
// Resumes once SECONDS of scaled game time have passed (never while the time scale is 0);
// zero seconds means the next frame.
struct WaitSeconds : RoutineAwaiter<WaitSeconds> {
  explicit WaitSeconds(float s) : seconds(s) {}
  float seconds;
  RoutineWait Wait() const;
};
// Resumes once SECONDS of real time have passed, whatever the time scale.
struct WaitRealSeconds : RoutineAwaiter<WaitRealSeconds> {
  explicit WaitRealSeconds(float s) : seconds(s) {}
  float seconds;
  RoutineWait Wait() const;
};
// Checked in each routine phase from the next frame on; resumes when the predicate is true.
struct WaitUntil : RoutineAwaiter<WaitUntil> {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  RoutineWait Wait() const;
};
// Resumes after this frame is drawn.
struct WaitForEndOfFrame : RoutineAwaiter<WaitForEndOfFrame> {
  RoutineWait Wait() const;
};

}  // namespace engine
