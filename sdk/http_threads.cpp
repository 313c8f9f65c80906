#include "sdk/http_threads.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/main_thread.h"

namespace sdk {

namespace {

struct Registry {
  // The main-thread queue is made first, so it is torn down after these threads are joined.
  Registry() {
    engine::MainThread::Post([] {});
  }
  ~Registry() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    for (std::thread& t : threads) t.join();
  }
  std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;
  std::vector<std::thread> threads;
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

void HttpThreads::Start(std::function<void()> work) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.threads.emplace_back(std::move(work));
}

bool HttpThreads::Sleep(int ms) {
  Registry& r = registry();
  std::unique_lock lock(r.mutex);
  return !r.wake.wait_for(lock, std::chrono::milliseconds(ms), [&r] { return r.stopping; });
}

bool HttpThreads::stopping() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return r.stopping;
}

}  // namespace sdk
