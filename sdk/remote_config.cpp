#include "sdk/remote_config.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/number_format.h"
#include "sdk/game_time_latency.h"
#include "sdk/http_threads.h"

namespace sdk {

namespace {

std::string& SourceFile() {
  static std::string path;
  return path;
}

constexpr int kMaxLatencyMs = 60000;
constexpr double kDefaultThrottleSeconds = 3600;
constexpr double kMaxThrottleSeconds = 86400;
constexpr size_t kMaxFileBytes = 1 << 20;

}  // namespace

// What a worker brings back from one fetch; its lines are logged on the main thread.
struct RemoteConfig::Fetched {
  FetchStatus status = FetchStatus::Success;
  FetchFailureReason reason = FetchFailureReason::None;
  double throttleSeconds = kDefaultThrottleSeconds;
  int latencyMs = kDefaultLatencyMs;
  std::map<std::string, std::string> values;
  std::vector<std::string> errors;

  void Fail(std::string line) {
    errors.push_back(std::move(line));
    status = FetchStatus::Failure;
    reason = FetchFailureReason::Error;
  }
  // Reads the remote values the way the service's back end answers: every value is text.
  void Read(const std::string& file);
  // The sandbox's settings for this fetch; a bad one gets a line and its default.
  void ReadSandbox(const nlohmann::json& sandbox, const std::string& file);
};

void RemoteConfig::Fetched::Read(const std::string& file) {
  if (file.empty()) return;
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  std::ifstream in(file, std::ios::binary);
  std::string text(ec ? 0 : std::min<uintmax_t>(size, kMaxFileBytes + 1), '\0');
  if (ec || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
    Fail("Remote config '" + file + "' cannot be read; the fetch fails");
    return;
  }
  if (text.size() > kMaxFileBytes) {
    Fail("Remote config '" + file + "' is larger than 1 MiB; the fetch fails");
    return;
  }
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Fail("Remote config '" + file + "' is not a JSON object (broken or cut short); the fetch fails");
    return;
  }
  for (const auto& [key, value] : root.items()) {
    if (key == "_sandbox") {
      ReadSandbox(value, file);
    } else if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (value.is_null()) {
      errors.push_back("Remote config '" + file + "': \"" + key + "\" is null; left out");
    } else {
      values[key] = value.dump();  // numbers, flags and JSON held as their text
    }
  }
}

void RemoteConfig::Fetched::ReadSandbox(const nlohmann::json& sandbox, const std::string& file) {
  const std::string where = "Remote config '" + file + "': \"_sandbox\"";
  if (!sandbox.is_object()) {
    errors.push_back(where + " is not an object; ignored");
    return;
  }
  auto flag = [&](const char* name) {
    if (!sandbox.contains(name)) return false;
    if (sandbox[name].is_boolean()) return sandbox[name].get<bool>();
    errors.push_back(where + "." + name + " is not true or false; taken as false");
    return false;
  };
  auto number = [&](const char* name, double lo, double hi, double def) {
    if (!sandbox.contains(name)) return def;
    const nlohmann::json& v = sandbox[name];
    if (v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= lo && v.get<double>() <= hi)
      return v.get<double>();
    std::ostringstream line;
    line << where << "." << name << " must be a number from " << lo << " to " << hi << "; using " << def;
    errors.push_back(line.str());
    return def;
  };
  latencyMs = static_cast<int>(number("latencyMs", 0, kMaxLatencyMs, kDefaultLatencyMs));
  throttleSeconds = number("throttleSeconds", 1, kMaxThrottleSeconds, kDefaultThrottleSeconds);
  if (flag("pending")) {
    status = FetchStatus::Pending;
  } else if (flag("throttled")) {
    status = FetchStatus::Failure;
    reason = FetchFailureReason::Throttled;
  } else if (flag("fail")) {
    status = FetchStatus::Failure;
    reason = FetchFailureReason::Error;
  }
  for (const auto& [name, _] : sandbox.items())
    if (name != "latencyMs" && name != "throttleSeconds" && name != "pending" && name != "throttled" && name != "fail")
      errors.push_back(where + " has no setting \"" + name + "\"; ignored");
}

std::optional<double> ConfigValue::DoubleValue() const { return engine::ParseDouble(text); }

RemoteConfig& RemoteConfig::Get() {
  static RemoteConfig* service = [] {
    auto* s = new RemoteConfig();
    // A new engine run is a new app run: what the last one fetched is gone.
    engine::Engine::Get().RegisterSystem("remote config", {.reset = [s] { s->Reset(); }});
    return s;
  }();
  return *service;
}

void RemoteConfig::SetSourceFile(std::string path) { SourceFile() = std::move(path); }

void RemoteConfig::Reset() {
  defaults_.clear();
  fetched_.clear();
  active_.clear();
  fetchedPending_ = false;
  status_ = FetchStatus::None;
  reason_ = FetchFailureReason::None;
  throttledEnd_ = {};
  ++generation_;
}

void RemoteConfig::SetDefaults(const std::map<std::string, std::string>& defaults) {
  for (const auto& [key, value] : defaults) defaults_[key] = value;
}

std::shared_ptr<const FetchTask> RemoteConfig::FetchAndActivate() {
  auto task = std::make_shared<FetchTask>();
  if (GameTimeLatency::on()) {
    // The local source file is read at once; the answer comes after its latency of game time.
    auto fetched = std::make_shared<Fetched>();
    fetched->Read(SourceFile());
    GameTimeLatency::After(fetched->latencyMs / 1000.0, [task, fetched, generation = generation_] {
      RemoteConfig& service = Get();
      if (service.generation_ == generation) service.Complete(*fetched, *task);
    });
    return task;
  }
  HttpThreads::Start([task, file = SourceFile(), generation = generation_] {
    auto fetched = std::make_shared<Fetched>();
    fetched->Read(file);
    if (!HttpThreads::Sleep(fetched->latencyMs)) return;
    engine::MainThread::Post([task, fetched, generation] {
      RemoteConfig& service = Get();
      if (service.generation_ == generation) service.Complete(*fetched, *task);
    });
  });
  return task;
}

void RemoteConfig::Complete(const Fetched& fetched, FetchTask& task) {
  for (const std::string& line : fetched.errors) engine::Log::Error(line);
  status_ = fetched.status;
  reason_ = fetched.reason;
  if (fetched.reason == FetchFailureReason::Throttled)
    throttledEnd_ = std::chrono::system_clock::now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                                           std::chrono::duration<double>(fetched.throttleSeconds));
  if (fetched.status == FetchStatus::Success) {
    fetched_ = fetched.values;
    fetchedPending_ = true;
    task.activated_ = Activate();
  }
  task.completed_ = true;
}

bool RemoteConfig::Activate() {
  if (!fetchedPending_) return false;
  active_ = fetched_;
  fetchedPending_ = false;
  return true;
}

ConfigValue RemoteConfig::GetValue(const std::string& key) const {
  if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
  if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::Default};
  return {};
}

std::vector<std::string> RemoteConfig::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, _] : active_) keys.push_back(key);
  return keys;
}

}  // namespace sdk
