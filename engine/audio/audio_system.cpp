#include "engine/audio/audio_system.h"

#include <memory>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/audio/null_audio_device.h"
#include "engine/audio/open_al_device.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct AudioState {
  std::unique_ptr<AudioDevice> device;
  bool initialised = false;
  bool hasOutput = false;
  bool paused = false;
  VoiceId nextVoice = 1;
};

AudioState& state() {
  static AudioState s;
  return s;
}

void Use(std::unique_ptr<AudioDevice> device) {
  AudioState& s = state();
  s.device = std::move(device);
  s.device->SetMasterGain(AudioListener::volume());
  s.device->SetDevicePaused(s.paused);
}

}  // namespace

void AudioSystem::Init(bool headless) {
  AudioState& s = state();
  if (s.initialised) return;
  s.initialised = true;
  s.hasOutput = false;
  if (headless) {
    Use(std::make_unique<NullAudioDevice>());
    return;
  }
  std::string reason;
  if (auto card = OpenAlDevice::Open(reason)) {
    Log::Info("Sound plays on '" + card->name() + "'");
    s.hasOutput = true;
    Use(std::move(card));
  } else {
    Log::Warning("Sound is silent: " + reason);
    Use(std::make_unique<NullAudioDevice>());
  }
}

void AudioSystem::Shutdown() {
  AudioState& s = state();
  s.device.reset();
  s.initialised = false;
  s.hasOutput = false;
  s.paused = false;
}

bool AudioSystem::initialised() { return state().initialised; }
bool AudioSystem::hasOutput() { return state().hasOutput; }

void AudioSystem::Update(float unscaledDelta) { device().Update(unscaledDelta); }

void AudioSystem::SetPaused(bool paused) {
  state().paused = paused;
  device().SetDevicePaused(paused);
}

bool AudioSystem::paused() { return state().paused; }

AudioDevice& AudioSystem::device() {
  AudioState& s = state();
  if (!s.device) Use(std::make_unique<NullAudioDevice>());
  return *s.device;
}

VoiceId AudioSystem::NewVoice() { return state().nextVoice++; }

}  // namespace engine
