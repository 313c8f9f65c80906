// Stand-in for the phone-side watchdog plug-in: a thread of its own watches the main loop's
// heartbeat (Beat, once per frame) and reports a stall longer than the threshold as an
// application-not-responding report, once per stall. Its messages come back on the main thread,
// the way the plug-in's calls by name do.
#pragma once

#include <functional>
#include <string>

namespace sdk {

struct WatchdogSettings {
  double stallSeconds = 5;   // a main loop silent this long (real time) is not responding
  double pollSeconds = 0.1;  // how often the watchdog looks at the heartbeat
};

class Watchdog {
 public:
  using Message = std::function<void(const std::string&)>;

  // Where the reports go: ON_ANR gets what stalled and for how long, ON_DEBUG the plug-in's own
  // notes. Both are called on the main thread (through MainThread::Post).
  static void Create(WatchdogSettings settings, Message onANR, Message onDebug);
  // Starts watching from now (again, after a Stop or a second Start). Call on the main thread.
  static void Start();
  // Stops the thread; no report arrives afterwards.
  static void Stop();
  // Blocks the main thread for twice the threshold at the start of the next frame: a test of the
  // whole chain.
  static void ForceANR();
  // The main loop's heartbeat: lock-free, once per frame.
  static void Beat();
  static bool running();
};

}  // namespace sdk
