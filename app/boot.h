// Puts the engine into the state a launch starts from, and takes it down again; shared by the
// launcher and the test harness so that tests boot exactly what players do.
#pragma once

#include <cstdint>
#include <string>

// Fresh engine, the random stream seeded, preferences opened from DATA_DIR, sound on the real
// device unless HEADLESS, scenes registered.
void BootGame(const std::string& dataDir, uint32_t seed, bool headless);
// Ends every object, closes the sound and the preferences (without saving).
void ShutdownGame();
