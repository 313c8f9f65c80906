#include "shell/audio_data.h"

#include <set>

#include "engine/audio/audio_system.h"
#include "engine/data/data_file.h"
#include "shell/sound_bank.h"

namespace audio_data {
namespace {

// A table longer than this is a broken file, not a designer's list.
constexpr size_t kMostEffects = 128;
// Quieter than 0 or louder than full scale means nothing; pitches beyond two octaves either
// way turn a sound into something else.
constexpr float kLowestPitch = 0.25f;
constexpr float kHighestPitch = 4;

SoundOptions ReadOptions(const engine::DataFile& entry) {
  SoundOptions o;
  if (entry.Has("volume")) o._volume = entry.InRange("volume", 0.0f, 1.0f, o._volume);
  if (entry.Has("pitch")) {
    const engine::Vector2 range = entry.Pair("pitch", kLowestPitch, kHighestPitch, o._pitchRange);
    if (range.x > range.y)
      entry.Complain("pitch", "has its lowest pitch above its highest");
    else
      o._pitchRange = range;
  }
  return o;
}

}  // namespace

std::vector<SoundEffect> BankEffects() {
  std::vector<SoundEffect> effects;
  for (const std::string& name : sound_bank::EffectNames()) effects.push_back({name, {}, {}});
  return effects;
}

Sounds Read(const std::string& path, const std::string& name) {
  Sounds s;
  const engine::DataFile file = engine::DataFile::Load(path, name);
  if (!file.loaded()) return s;
  if (file.Has("pitchedSources"))
    s.pitchedSources = file.InRange("pitchedSources", 1, engine::AudioSystem::kOneShotVoices, s.pitchedSources);
  if (!file.Has("effects")) return s;
  s.effects.clear();
  std::set<std::string> seen;
  const std::vector<engine::DataFile> entries = file.Objects("effects");
  if (entries.size() > kMostEffects)
    file.Complain("effects", "lists more than " + std::to_string(kMostEffects) + " effects",
                  "the first " + std::to_string(kMostEffects));
  for (size_t i = 0; i < entries.size() && i < kMostEffects; ++i) {
    const engine::DataFile& entry = entries[i];
    SoundEffect effect;
    effect._name = entry.String("name", "");
    if (effect._name.empty()) {
      if (entry.Has("name")) entry.Complain("name", "is empty", "no effect");  // a missing one has said so
      continue;
    }
    if (!seen.insert(effect._name).second) {
      entry.Complain("name", "\"" + effect._name + "\" is already in the table", "the first one");
      continue;
    }
    effect._soundOptions = ReadOptions(entry);
    s.effects.push_back(std::move(effect));
  }
  return s;
}

}  // namespace audio_data
