#include "sdk/game_time_latency.h"

#include <atomic>

#include "engine/core/main_thread.h"
#include "engine/core/time.h"

namespace sdk {

namespace {

std::atomic<bool> switchedOn{false};

// Looks at the game clock once a frame (the main thread's queue runs once a frame and keeps
// what is posted meanwhile for the next one) until the work is due.
struct Due {
  double at;
  std::function<void()> work;
  void operator()() {
    if (engine::Time::unscaledTimeAsDouble() >= at)
      work();
    else
      engine::MainThread::Post(std::move(*this));
  }
};

}  // namespace

void GameTimeLatency::SwitchOn(bool on) { switchedOn = on; }
bool GameTimeLatency::on() { return switchedOn; }

void GameTimeLatency::After(double seconds, std::function<void()> work) {
  engine::MainThread::Post(Due{engine::Time::unscaledTimeAsDouble() + seconds, std::move(work)});
}

}  // namespace sdk
