// What both sandbox networks share: how a load answers (fill, no fill, network error or never,
// after a latency, on the SDK thread), what an impression pays, and the hook that forgets a
// network's state when a new engine run (a new app run) begins.
#pragma once

#include <functional>
#include <mutex>

#include "sdk/ads_sandbox/sandbox_settings.h"

namespace sdk::ads_sandbox {

enum class LoadOutcome { Fill, NoFill, Failure };

// Draws how a load of FORMAT ends from Settings() and runs ANSWER with it on the SDK thread
// after the load's latency; a load that never answers runs nothing. Main thread only.
void AnswerLoad(Format format, std::function<void(LoadOutcome)> answer);
// Runs JOB on the SDK thread after the networks' start-up time.
void AnswerInitialization(std::function<void()> job);
// What one impression of FORMAT pays, in millionths of Settings().currency.
long long RevenueMicros(Format format);

// Calls RESET (on the main thread) whenever the engine starts a new run.
void OnNewRun(const char* network, std::function<void()> reset);

// A network's state, which the main thread and the SDK thread both reach, back to VALUES'
// defaults when a new run begins (then ON_RESET runs). Make it on the main thread: it registers
// with the engine.
template <class Values>
class NetworkState {
 public:
  explicit NetworkState(const char* network, std::function<void()> onReset = nullptr) {
    OnNewRun(network, [this, onReset = std::move(onReset)] {
      Locked([](Values& v) { v = {}; });
      if (onReset) onReset();
    });
  }
  // F's result on the values, under the lock.
  template <class F>
  auto Locked(F&& f) {
    std::lock_guard lock(mutex_);
    return f(values_);
  }

 private:
  std::mutex mutex_;
  Values values_;
};

}  // namespace sdk::ads_sandbox
