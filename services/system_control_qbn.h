// The game's half of the not-responding watchdog: starts the watchdog plug-in, counts the runs in
// which it reported the app not responding (kept in the preference store) and reports each one
// to analytics. Its Update is the main loop's heartbeat.
#pragma once

#include <string>

#include "engine/core/singleton.h"
#include "sdk/watchdog.h"

namespace engine {
class Button;
}

class SystemControlQBN : public engine::Singleton<SystemControlQBN> {
 public:
  // Preference key: int, the number of runs in which a not-responding report came (default 0).
  static constexpr const char* PP_ANR_AMOUNT = "bKqdyq7u5zITYibD";

  sdk::WatchdogSettings settings;

  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // From the count read at start: a report in this run counts from the next run on.
  bool HadANR() const { return m_anrCount > 0; }
  // Debug actions: BUTTON goes non-interactive, then the app is made to stop responding, or the
  // watchdog is started again.
  void CreateANR(engine::Button* button);
  void InitSystemControlQBN(engine::Button* button);

  // The plug-in's messages, on the main thread.
  void ANRDetected(const std::string& info);
  void DebugFromJava(const std::string& text);

 private:
  bool primary_ = false;
  int m_anrCount = 0;
};
