// The sandbox ad networks' own thread. Their callbacks run on it, as the real SDKs' do on
// theirs, so a game has to bring them to the main thread before it acts on them. Jobs run
// at their due real time, in the order they fall due. The thread is joined before the
// program's statics go, so no late callback reaches a torn-down main-thread queue.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace sdk::ads_sandbox {

class SdkThread {
 public:
  // Runs JOB on the SDK thread SECONDS of real time from now.
  static void After(double seconds, std::function<void()> job);
  // Drops the jobs not yet run: a new engine run is a new app run.
  static void Clear();
  static bool IsCurrent();
};

// A listener list that the SDK thread raises and the main thread joins and leaves.
template <class... Args>
class Signal {
 public:
  using Id = unsigned;
  Id Connect(std::function<void(Args...)> fn) {
    std::lock_guard lock(mutex_);
    listeners_.push_back({++lastId_, std::move(fn)});
    return lastId_;
  }
  void Disconnect(Id id) {
    std::lock_guard lock(mutex_);
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
  }
  void DisconnectAll() {
    std::lock_guard lock(mutex_);
    listeners_.clear();
  }
  void Raise(Args... args) const {
    std::vector<Listener> now;
    {
      std::lock_guard lock(mutex_);
      now = listeners_;
    }
    for (const Listener& l : now) l.fn(args...);
  }

 private:
  struct Listener {
    Id id;
    std::function<void(Args...)> fn;
  };
  mutable std::mutex mutex_;
  std::vector<Listener> listeners_;
  Id lastId_ = 0;
};

}  // namespace sdk::ads_sandbox
