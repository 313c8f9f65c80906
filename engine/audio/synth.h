// Renders code-defined patches into clips: every sound effect and the music are made here
// rather than shipped as recordings.
#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth_patch.h"

namespace engine {

class Synth {
 public:
  // Mono clip of PATCH at SAMPLE_RATE, softly limited so it never goes past full scale.
  static AudioClip Render(const Patch& patch, int sampleRate = 44100);
  // A silent clip exactly as long as Render's, for where nothing is heard (the null device):
  // clocks and lengths stay true without the cost of rendering.
  static AudioClip Silence(const Patch& patch, int sampleRate = 44100);
  // How many sample frames Render makes of PATCH.
  static int64_t Frames(const Patch& patch, int sampleRate = 44100);
  // Frequency of a MIDI key number (69 → 440 Hz), fractional keys in between.
  static float NoteHz(float key);
};

}  // namespace engine
