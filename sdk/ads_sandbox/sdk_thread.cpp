#include "sdk/ads_sandbox/sdk_thread.h"

#include <chrono>
#include <condition_variable>
#include <thread>

#include "engine/core/main_thread.h"
#include "sdk/game_time_latency.h"

namespace sdk::ads_sandbox {

namespace {

using Clock = std::chrono::steady_clock;

struct Worker {
  struct Job {
    Clock::time_point due;
    unsigned long sequence;
    std::function<void()> fn;
  };

  // The main-thread queue is made first, so it is torn down after this thread is joined.
  Worker() {
    engine::MainThread::Post([] {});
    thread = std::thread([this] { Run(); });
  }
  ~Worker() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    thread.join();
  }

  void Run() {
    std::unique_lock lock(mutex);
    while (!stopping) {
      if (jobs.empty()) {
        wake.wait(lock);
        continue;
      }
      auto first = std::min_element(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
      });
      if (first->due > Clock::now()) {
        // A copy: the list may grow (and move) while this thread waits with the lock released.
        const Clock::time_point due = first->due;
        wake.wait_until(lock, due);
        continue;
      }
      std::function<void()> fn = std::move(first->fn);
      jobs.erase(first);
      lock.unlock();
      fn();
      lock.lock();
    }
  }

  std::mutex mutex;
  std::condition_variable wake;
  std::vector<Job> jobs;
  unsigned long sequence = 0;
  bool stopping = false;
  std::thread thread;
};

Worker& worker() {
  static Worker w;
  return w;
}

}  // namespace

void SdkThread::After(double seconds, std::function<void()> job) {
  if (GameTimeLatency::on()) {
    // Counted in game time, the job runs on the main thread at its frame; the adapters post
    // what it raises to the main thread as they do from the networks' thread.
    GameTimeLatency::After(seconds, std::move(job));
    return;
  }
  Worker& w = worker();
  {
    std::lock_guard lock(w.mutex);
    const auto delay =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(seconds, 0.0)));
    w.jobs.push_back({Clock::now() + delay, ++w.sequence, std::move(job)});
  }
  w.wake.notify_all();
}

void SdkThread::Clear() {
  Worker& w = worker();
  std::lock_guard lock(w.mutex);
  w.jobs.clear();
}

bool SdkThread::IsCurrent() { return std::this_thread::get_id() == worker().thread.get_id(); }

}  // namespace sdk::ads_sandbox
