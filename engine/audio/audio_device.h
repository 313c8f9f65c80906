// Where voices are played: the OpenAL device, or the null device that keeps the same state
// without making sound. A voice is one playing clip, named by an id the caller chooses.
// Engine-internal: only engine/ and tests/engine/ include this header.
#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace engine {

using VoiceId = uint64_t;

enum class VoiceState { Stopped, Playing, Paused };

struct VoiceSettings {
  float gain = 1;   // 0..1, before the master gain
  float pitch = 1;  // playback rate, > 0
  bool loop = false;
};

class AudioDevice {
 public:
  // How many one-shots may sound at once.
  static constexpr int kOneShotVoices = 16;

  virtual ~AudioDevice() = default;

  // Starts CLIP (never empty) from its beginning on VOICE, replacing what the voice played.
  // One-shots share a small pool; when it is full the oldest one-shot makes way.
  virtual void Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings, bool oneShot) = 0;
  virtual void Apply(VoiceId voice, const VoiceSettings& settings) = 0;
  // Stops VOICE and frees what it held; unknown voices are ignored.
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual VoiceState State(VoiceId voice) const = 0;
  // Play position in seconds of the clip; 0 for a stopped voice.
  virtual double Time(VoiceId voice) const = 0;
  virtual void Seek(VoiceId voice, double seconds) = 0;
  // Voices playing or paused, for diagnostics.
  virtual int activeVoices() const = 0;

  virtual void SetMasterGain(float gain) = 0;
  // Holds every voice where it is (the app is in the background) without changing its state.
  virtual void SetDevicePaused(bool paused) = 0;
  // Once a frame: ends finished voices and frees what nothing uses any more.
  virtual void Update(float unscaledDelta) = 0;
};

}  // namespace engine
