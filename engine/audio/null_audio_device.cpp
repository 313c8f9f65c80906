#include "engine/audio/null_audio_device.h"

#include <algorithm>
#include <cmath>

namespace engine {

void NullAudioDevice::Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings, bool oneShot) {
  if (oneShot) {
    auto isOneShot = [](const auto& entry) { return entry.second.oneShot; };
    if (std::count_if(voices_.begin(), voices_.end(), isOneShot) >= kOneShotVoices)
      voices_.erase(std::find_if(voices_.begin(), voices_.end(), isOneShot));
  }
  voices_[voice] = Voice{clip, settings, oneShot};
}

void NullAudioDevice::Apply(VoiceId voice, const VoiceSettings& settings) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings = settings;
}

void NullAudioDevice::SetPaused(VoiceId voice, bool paused) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

VoiceState NullAudioDevice::State(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return VoiceState::Stopped;
  return it->second.paused ? VoiceState::Paused : VoiceState::Playing;
}

double NullAudioDevice::Time(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0 : it->second.time;
}

void NullAudioDevice::Seek(VoiceId voice, double seconds) {
  if (auto it = voices_.find(voice); it != voices_.end())
    it->second.time = std::clamp(seconds, 0.0, it->second.clip.length());
}

void NullAudioDevice::Update(float unscaledDelta) {
  if (devicePaused_) return;
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    if (!v.paused) v.time += static_cast<double>(unscaledDelta) * v.settings.pitch;
    const double length = v.clip.length();
    if (v.time < length) {
      ++it;
    } else if (v.settings.loop) {
      v.time = std::fmod(v.time, length);
      ++it;
    } else {
      it = voices_.erase(it);
    }
  }
}

}  // namespace engine
