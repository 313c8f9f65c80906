// The sound card through OpenAL Soft: one AL source per voice (pitch and gain are native),
// sources reused once their voice ends, and one AL buffer per clip while the clip lives.
// Engine-internal: only engine/ and tests/engine/ include this header.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

class OpenAlDevice : public AudioDevice {
 public:
  // Opens the default output, or returns nullptr with REASON set when there is none.
  static std::unique_ptr<OpenAlDevice> Open(std::string& reason);
  ~OpenAlDevice() override;

  std::string name() const;

  void Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings, bool oneShot) override;
  void Apply(VoiceId voice, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  VoiceState State(VoiceId voice) const override;
  double Time(VoiceId voice) const override;
  void Seek(VoiceId voice, double seconds) override;
  int activeVoices() const override;
  void SetMasterGain(float gain) override;
  void SetDevicePaused(bool paused) override;
  void Update(float unscaledDelta) override;

 private:
  struct Voice {
    ALuint source;
    AudioClip clip;
    bool oneShot;
    bool paused;
  };
  struct CachedBuffer {
    std::weak_ptr<const void> clip;
    ALuint buffer;
  };
  using Voices = std::map<VoiceId, Voice>;  // ordered by id, so the first one-shot is the oldest

  OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  ALuint TakeSource();
  ALuint BufferFor(const AudioClip& clip);
  Voices::iterator Release(Voices::iterator it);
  static ALint SourceState(ALuint source);
  static void ApplyTo(ALuint source, const VoiceSettings& settings);

  ALCdevice* device_;
  ALCcontext* context_;
  Voices voices_;
  std::vector<ALuint> freeSources_;
  std::unordered_map<uint64_t, CachedBuffer> buffers_;  // by clip id
  bool devicePaused_ = false;
};

}  // namespace engine
