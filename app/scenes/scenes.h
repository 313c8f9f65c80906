// Registers every scene's builder with the engine, and names the scene a launch starts in.
#pragma once

#include <string>

void RegisterScenes();
std::string FirstSceneName();
