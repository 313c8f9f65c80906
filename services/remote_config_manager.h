// Remote configuration values fetched at start-up. Until the remote-config service is in, it
// is never ready and reads no value, so every reader keeps its built-in default.
#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/singleton.h"

class RemoteConfigManager : public engine::Singleton<RemoteConfigManager> {
 public:
  bool isRemoteReady_ = false;
  engine::Event<> OnRemoteConfigInitialized;

  // The value of KEY as a number; none when it is missing or not a number.
  std::optional<double> GetDouble(const std::string& key) const;
};
