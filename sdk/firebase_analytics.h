// Stand-in for the Firebase analytics SDK: the dependency check, which takes a moment on a
// worker thread and can fail, and event logging, appended to <data-dir>/analytics.jsonl by a
// background writer. A tester sets the check's outcome and duration through `settings`.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/event_log.h"

namespace sdk {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};
std::string ToString(DependencyStatus status);

struct FirebaseSettings {
  DependencyStatus dependencyStatus = DependencyStatus::Available;  // what the check finds
  double checkSeconds = 0.25;                                       // how long it takes (real time)
  size_t maxFileBytes = EventLog::kDefaultMaxBytes;                 // analytics.jsonl rotates past this
};

class FirebaseAnalytics {
 public:
  static inline FirebaseSettings settings;

  // Events go to DATA_DIR/analytics.jsonl from now on.
  static void Initialize(const std::string& dataDir);
  // Checks and fixes the SDK's dependencies on a worker thread and calls DONE there.
  static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
  // The status of the last check, waiting up to TIMEOUT_SECONDS for it to end; none when no check
  // was started or it is still running.
  static std::optional<DependencyStatus> WaitForDependencyCheck(double timeoutSeconds);
  // Thread-safe and cheap: the line is written in the background.
  static void LogEvent(std::string name, std::vector<Parameter> parameters);
  // Returns once every logged event is on disk.
  static void Flush();
  static std::string FilePath();
};

}  // namespace sdk
