#include "services/remote_config_manager.h"

std::optional<double> RemoteConfigManager::GetDouble(const std::string& /*key*/) const { return std::nullopt; }
