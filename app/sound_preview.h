// Lets a person hear one of the game's sounds from the command line (--play-sound NAME): an
// effect by its name or a music part as "music0".."music3", played to its end on the sound
// card, or headless written to NAME.wav in the data directory.
#pragma once

#include <string>

// Returns the process's exit code: 0 when played or written, 2 for an unknown name, 1 when the
// file cannot be written.
int PreviewSound(const std::string& name, const std::string& dataDir, bool headless);
