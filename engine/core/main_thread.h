// Work handed to the main thread from other threads (SDK callbacks, the watchdog); it runs
// at the start of the next frame, in the order posted.
#pragma once

#include <functional>

namespace engine {

class MainThread {
 public:
  static void Post(std::function<void()> fn);  // thread-safe
  // Runs what was posted so far; work posted meanwhile waits for the next call.
  static void Drain();
  static void Clear();
};

}  // namespace engine
