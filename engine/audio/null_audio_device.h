// The device used headless and when there is no sound card: voices keep their clock, end and
// wrap exactly as on the real device, but nothing is heard.
// Engine-internal: only engine/ and tests/engine/ include this header.
#pragma once

#include <map>

#include "engine/audio/audio_device.h"

namespace engine {

class NullAudioDevice : public AudioDevice {
 public:
  void Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings, bool oneShot) override;
  void Apply(VoiceId voice, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override { voices_.erase(voice); }
  void SetPaused(VoiceId voice, bool paused) override;
  VoiceState State(VoiceId voice) const override;
  double Time(VoiceId voice) const override;
  void Seek(VoiceId voice, double seconds) override;
  int activeVoices() const override { return static_cast<int>(voices_.size()); }
  void SetMasterGain(float /*gain*/) override {}  // nothing to hear
  void SetDevicePaused(bool paused) override { devicePaused_ = paused; }
  void Update(float unscaledDelta) override;

 private:
  struct Voice {
    AudioClip clip;
    VoiceSettings settings;
    bool oneShot = false;
    bool paused = false;
    double time = 0;
  };
  // Ordered by id, so the first one-shot found is the oldest.
  std::map<VoiceId, Voice> voices_;
  bool devicePaused_ = false;
};

}  // namespace engine
