// Runs the started routines: resumes each one whose wait is over, and ends those that are
// stopped or whose owner is gone. Stopping a routine from inside itself is deferred until it
// next suspends, so a coroutine frame is never destroyed while it runs.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

struct RoutineTask {
  uint64_t id = 0;
  Handle owner;
  Routine::handle_type root;
  compat::coroutine_handle<> current;  // innermost routine of the chain
  RoutineWait wait;
  int waitFrame = 0;  // the frame the wait was issued in
  bool running = false;
  bool stopped = false;
  bool done = false;
  ~RoutineTask();
};

class RoutineScheduler {
 public:
  RoutineHandle Start(Handle owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopOwner(Handle owner);
  // Resumes the routines whose wait is over; END_OF_FRAME selects the end-of-frame waits.
  void Resume(bool endOfFrame);
  void Clear();
  bool IsRunning(RoutineHandle handle) const;
  size_t count() const;

 private:
  static bool Ready(const RoutineTask& t, bool endOfFrame);
  void Step(RoutineTask& t);
  void Compact();

  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  uint64_t nextId_ = 1;
  int iterating_ = 0;
};

}  // namespace engine
