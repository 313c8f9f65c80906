// The designers' sound table in content/data/sounds.json: each effect's name, volume and pitch
// range, and how many sources share the pitched effects. The sounds themselves are patches in
// code (sound_bank); this file only tunes how loud and how varied each one plays.
#pragma once

#include <string>
#include <vector>

#include "shell/audio_manager.h"

namespace audio_data {

std::vector<SoundEffect> BankEffects();

struct Sounds {
  // Without clips: the manager takes them from the bank. Without a file, every sound of the
  // bank at full volume and its own pitch.
  std::vector<SoundEffect> effects = BankEffects();
  int pitchedSources = AudioManager::kPitchedSources;
};

inline constexpr const char* kFile = "data/sounds.json";

// The file at PATH, named NAME in messages, checked: a bad value gets one error line and its
// default, an effect without a name or with a name already given is left out.
Sounds Read(const std::string& path, const std::string& name = kFile);

}  // namespace audio_data
