// Stand-in for the remote-configuration service: defaults set by the app, a fetch-and-activate
// that runs on a worker thread (reading a JSON object from the file given by --remote-config
// after a latency, or finding nothing to fetch without one), the last fetch's status, and
// typed reads. A "_sandbox" object in the file sets the fetch's behaviour:
//   {"latencyMs": 300, "fail": true, "throttled": true, "throttleSeconds": 3600, "pending": true}
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

enum class FetchStatus { None, Success, Failure, Pending };
enum class FetchFailureReason { None, Error, Throttled };
enum class ValueSource { Static, Default, Remote };

// One key's value as the service holds it: always text; numbers are read from it.
struct ConfigValue {
  std::string text;
  ValueSource source = ValueSource::Static;

  const std::string& StringValue() const { return text; }
  // The text as a finite number; none when it is not one.
  std::optional<double> DoubleValue() const;
};

// The fetch-and-activate in flight; completed on the main thread, where it is polled.
class FetchTask {
 public:
  bool IsCompleted() const { return completed_; }
  bool activated() const { return activated_; }

 private:
  friend class RemoteConfig;
  bool completed_ = false;
  bool activated_ = false;
};

class RemoteConfig {
 public:
  // The service; it exists once per run, from the first time it is asked for.
  static RemoteConfig& Get();
  // Where fetches read the remote values from (the --remote-config file); empty for none.
  static void SetSourceFile(std::string path);
  static constexpr int kDefaultLatencyMs = 300;

  void SetDefaults(const std::map<std::string, std::string>& defaults);
  // Fetches on a worker thread and activates what it got; the task completes on the main thread.
  std::shared_ptr<const FetchTask> FetchAndActivate();
  // Makes the last fetched values the active ones; false when there was nothing new.
  bool Activate();

  FetchStatus lastFetchStatus() const { return status_; }
  FetchFailureReason lastFailureReason() const { return reason_; }
  std::chrono::system_clock::time_point throttledEndTime() const { return throttledEnd_; }

  // The active value of KEY, else its default, else an empty static value.
  ConfigValue GetValue(const std::string& key) const;
  // The keys of the active remote values.
  std::vector<std::string> Keys() const;

 private:
  struct Fetched;
  RemoteConfig() = default;
  void Complete(const Fetched& fetched, FetchTask& task);
  void Reset();

  std::map<std::string, std::string> defaults_;
  std::map<std::string, std::string> fetched_;
  std::map<std::string, std::string> active_;
  bool fetchedPending_ = false;  // fetched values not yet activated
  FetchStatus status_ = FetchStatus::None;
  FetchFailureReason reason_ = FetchFailureReason::None;
  std::chrono::system_clock::time_point throttledEnd_{};
  unsigned generation_ = 0;  // fetches of an earlier engine run are dropped when they land
};

}  // namespace sdk
