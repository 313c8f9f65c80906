#include "sdk/watchdog.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/core/main_thread.h"

namespace sdk {

namespace {
using Clock = std::chrono::steady_clock;

int64_t Now() { return Clock::now().time_since_epoch().count(); }
double Seconds(int64_t ticks) { return std::chrono::duration<double>(Clock::duration(ticks)).count(); }

std::string Format(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", seconds);
  return text;
}

struct State {
  WatchdogSettings settings;
  Watchdog::Message onANR;
  Watchdog::Message onDebug;
  std::string mainThread;
  std::atomic<int64_t> lastBeat{0};
  std::atomic<uint64_t> beats{0};
  std::mutex mutex;
  std::condition_variable wake;
  bool stop = false;
  std::thread thread;

  ~State() { Join(); }
  void Join() {
    {
      std::lock_guard lock(mutex);
      stop = true;
    }
    wake.notify_one();
    if (thread.joinable()) thread.join();
  }

  // Hands TEXT to CALLBACK on the main thread.
  static void Send(const Watchdog::Message& callback, std::string text) {
    if (callback) engine::MainThread::Post([callback, text = std::move(text)] { callback(text); });
  }

  void Run() {
    const auto poll = std::chrono::duration<double>(settings.pollSeconds);
    const int64_t threshold =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(settings.stallSeconds)).count();
    uint64_t reportedAt = UINT64_MAX;  // the heartbeat count of the stall already reported
    int64_t stalledSince = 0;
    std::unique_lock lock(mutex);
    while (!wake.wait_for(lock, poll, [this] { return stop; })) {
      const uint64_t count = beats.load();
      const int64_t silent = Now() - lastBeat.load();
      if (reportedAt == count) continue;
      if (reportedAt != UINT64_MAX) {
        Send(onDebug, "main thread responding again after " + Format(Seconds(Now() - stalledSince)) + " s");
        reportedAt = UINT64_MAX;
      }
      if (silent > threshold) {
        reportedAt = count;
        stalledSince = lastBeat.load();
        Send(onANR, "main thread " + mainThread + " has not responded for " + Format(Seconds(silent)) +
                        " s (threshold " + Format(settings.stallSeconds) + " s)");
      }
    }
  }
};

State& state() {
  static State s;
  return s;
}
}  // namespace

void Watchdog::Create(WatchdogSettings settings, Message onANR, Message onDebug) {
  State& s = state();
  s.Join();
  s.settings = settings;
  s.onANR = std::move(onANR);
  s.onDebug = std::move(onDebug);
}

void Watchdog::Start() {
  State& s = state();
  s.Join();
  std::ostringstream id;
  id << std::this_thread::get_id();
  s.mainThread = id.str();
  Beat();
  s.stop = false;
  s.thread = std::thread([&s] { s.Run(); });
  State::Send(s.onDebug, "watching the main thread (threshold " + Format(s.settings.stallSeconds) + " s)");
}

void Watchdog::Stop() { state().Join(); }

void Watchdog::ForceANR() {
  const auto stall = std::chrono::duration<double>(2 * state().settings.stallSeconds);
  engine::MainThread::Post([stall] { std::this_thread::sleep_for(stall); });
}

void Watchdog::Beat() {
  State& s = state();
  s.lastBeat.store(Now(), std::memory_order_relaxed);
  s.beats.fetch_add(1, std::memory_order_relaxed);
}

bool Watchdog::running() { return state().thread.joinable(); }

}  // namespace sdk
