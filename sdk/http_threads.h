// The worker threads of the service stand-ins (fetches and downloads). They are joined before
// the program's statics go, so no late answer is posted into a torn-down main-thread queue.
#pragma once

#include <functional>

namespace sdk {

class HttpThreads {
 public:
  // Runs WORK on a thread of its own.
  static void Start(std::function<void()> work);
  // Waits MS milliseconds; false when the program is ending, and the work should stop.
  static bool Sleep(int ms);
  static bool stopping();
};

}  // namespace sdk
