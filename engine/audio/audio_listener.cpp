#include "engine/audio/audio_listener.h"

#include <algorithm>

#include "engine/audio/audio_system.h"

namespace engine {

void AudioListener::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  AudioSystem::device().SetMasterGain(volume_);
}

}  // namespace engine
