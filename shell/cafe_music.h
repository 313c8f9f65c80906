// The shop's music: one light bossa in F in four parts (the opening, the day's loop, the
// closing cadence and the quiet loop under the day's summary), written as code-defined patches
// and rendered on worker threads so that start-up does not wait for them.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth_patch.h"

namespace cafe_music {

inline constexpr int kParts = 4;
// Enough for a bright vibraphone and a shaker; well under the work of CD quality.
inline constexpr int kSampleRate = 32000;
// Parts 1 and 3 are loops that join seamlessly; 0 and 2 play once.
engine::Patch PartPatch(int part);
// Starts rendering every part, once per run; later calls do nothing.
void Prepare();
// Part PART (0..3), waiting for it if its rendering has not finished.
engine::AudioClip Part(int part);

}  // namespace cafe_music
