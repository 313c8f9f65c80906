// The reader of the judge's designer values (content/data/satisfaction.json): every field read
// once and checked, the judge's settings keeping their defaults otherwise.
#pragma once

#include <string>

#include "game/customers/satisfaction_manager.h"

namespace satisfaction_data {

// data/satisfaction.json.
Vorozedo::SatisfactionManager::Settings Read();
// The same from a file at PATH, named NAME in messages.
Vorozedo::SatisfactionManager::Settings ReadFile(const std::string& path, const std::string& name);

}  // namespace satisfaction_data
