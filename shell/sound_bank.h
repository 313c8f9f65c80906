// The game's sound effects as code-defined patches, one per effect name, rendered together
// on a worker thread once a run and kept to its end.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth_patch.h"

namespace sound_bank {

// Every effect name that has a patch.
const std::vector<std::string>& EffectNames();
std::optional<engine::Patch> EffectPatch(std::string_view name);
// Starts rendering every effect; later calls do nothing.
void Prepare();
// The rendered effect, waiting for the rendering if need be; the empty clip for a name
// without a patch.
engine::AudioClip EffectClip(const std::string& name);

}  // namespace sound_bank
