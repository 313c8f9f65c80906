// The switch that counts the stand-ins' latencies in game time: with it on (the app turns it on
// for --autoplay), remote configuration, the analytics check, the sandbox ad networks and the
// image download answer after their latency of game seconds, on the main thread, so a run's
// events fall on the same frames on any machine. Off, they answer in real time on their threads.
#pragma once

#include <functional>

namespace sdk {

class GameTimeLatency {
 public:
  static void SwitchOn(bool on);
  static bool on();
  // Runs WORK on the main thread at the first frame SECONDS of unscaled game time from now.
  // Call it from the main thread.
  static void After(double seconds, std::function<void()> work);
};

}  // namespace sdk
