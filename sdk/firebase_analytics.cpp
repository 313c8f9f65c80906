#include "sdk/firebase_analytics.h"

#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include "sdk/game_time_latency.h"

namespace sdk {

namespace {
struct State {
  EventLog log{"analytics.jsonl"};
  std::mutex mutex;
  std::thread check;
  std::shared_future<DependencyStatus> result;

  ~State() {
    if (check.joinable()) check.join();
  }
};

State& state() {
  static State s;
  return s;
}
}  // namespace

std::string ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "UnavailableOther";
}

void FirebaseAnalytics::Initialize(const std::string& dataDir) {
  state().log.SetMaxBytes(settings.maxFileBytes);
  state().log.Open(dataDir);
}

void FirebaseAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  if (s.check.joinable()) s.check.join();
  std::promise<DependencyStatus> promise;
  s.result = promise.get_future().share();
  if (GameTimeLatency::on()) {
    auto shared = std::make_shared<std::promise<DependencyStatus>>(std::move(promise));
    GameTimeLatency::After(settings.checkSeconds, [status = settings.dependencyStatus, shared, done = std::move(done)] {
      shared->set_value(status);
      if (done) done(status);
    });
    return;
  }
  const auto duration = std::chrono::duration<double>(settings.checkSeconds);
  s.check = std::thread(
      [status = settings.dependencyStatus, duration, promise = std::move(promise), done = std::move(done)]() mutable {
        std::this_thread::sleep_for(duration);
        promise.set_value(status);
        if (done) done(status);
      });
}

std::optional<DependencyStatus> FirebaseAnalytics::WaitForDependencyCheck(double timeoutSeconds) {
  std::shared_future<DependencyStatus> result;
  {
    std::lock_guard lock(state().mutex);
    result = state().result;
  }
  if (!result.valid() || result.wait_for(std::chrono::duration<double>(timeoutSeconds)) != std::future_status::ready) {
    return std::nullopt;
  }
  return result.get();
}

void FirebaseAnalytics::LogEvent(std::string name, std::vector<Parameter> parameters) {
  state().log.Append(std::move(name), std::move(parameters));
}

void FirebaseAnalytics::Flush() { state().log.Flush(); }

std::string FirebaseAnalytics::FilePath() { return state().log.path(); }

}  // namespace sdk
