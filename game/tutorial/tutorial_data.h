// The designer's values of the tutorials (content/data/tutorial.json), read with checked reads.
#pragma once

#include <string>

#include "game/tutorial/tutorial_manager.h"

namespace tutorial_data {

inline constexpr const char* kFile = "data/tutorial.json";

// A missing file or field keeps the built-in value; a bad one is logged, naming file and field.
Vorozedo::TutorialManager::Settings Read(const std::string& path, const std::string& name = kFile);

}  // namespace tutorial_data
