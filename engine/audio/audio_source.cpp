#include "engine/audio/audio_source.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Beyond these a clip is either inaudibly slow or past what the device resamples cleanly.
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 8.0f;

}  // namespace

AudioSource::AudioSource() : voice_(AudioSystem::NewVoice()) {}

void AudioSource::Play() {
  if (!CanPlay("play")) return;
  if (clip.empty())
    AudioSystem::device().Stop(voice_);
  else
    AudioSystem::device().Play(voice_, clip, Settings(1, loop), false);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  if (!CanPlay("play a one-shot") || oneShot.empty()) return;
  const OneShot shot{AudioSystem::NewVoice(), std::max(volumeScale, 0.0f)};
  AudioSystem::device().Play(shot.voice, oneShot, Settings(shot.volumeScale, false), true);
  oneShots_.push_back(shot);
}

void AudioSource::Stop() {
  AudioDevice& device = AudioSystem::device();
  device.Stop(voice_);
  for (const OneShot& shot : oneShots_) device.Stop(shot.voice);
  oneShots_.clear();
}

void AudioSource::Pause() {
  AudioDevice& device = AudioSystem::device();
  device.SetPaused(voice_, true);
  for (const OneShot& shot : oneShots_) device.SetPaused(shot.voice, true);
}

void AudioSource::UnPause() {
  AudioDevice& device = AudioSystem::device();
  device.SetPaused(voice_, false);
  for (const OneShot& shot : oneShots_) device.SetPaused(shot.voice, false);
}

bool AudioSource::isPlaying() const { return AudioSystem::device().State(voice_) == VoiceState::Playing; }

float AudioSource::time() const { return static_cast<float>(AudioSystem::device().Time(voice_)); }

void AudioSource::SetTime(float seconds) { AudioSystem::device().Seek(voice_, seconds); }

int AudioSource::oneShotsPlaying() const {
  const AudioDevice& device = AudioSystem::device();
  return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(), [&](const OneShot& shot) {
    return device.State(shot.voice) == VoiceState::Playing;
  }));
}

void AudioSource::Start() {
  hasStarted_ = true;
  if (playOnAwake) Play();
}

void AudioSource::OnEnable() {
  // The first enabling comes before the creator has set the clip; Start plays that one.
  if (hasStarted_ && playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::LateUpdate() {
  AudioDevice& device = AudioSystem::device();
  device.Apply(voice_, Settings(1, loop));
  std::erase_if(oneShots_, [&](const OneShot& shot) { return device.State(shot.voice) == VoiceState::Stopped; });
  for (const OneShot& shot : oneShots_) device.Apply(shot.voice, Settings(shot.volumeScale, false));
}

VoiceSettings AudioSource::Settings(float volumeScale, bool looping) const {
  const float gain = mute ? 0.0f : std::clamp(volume * volumeScale, 0.0f, 1.0f);
  return {gain, std::clamp(pitch, kMinPitch, kMaxPitch), looping};
}

bool AudioSource::CanPlay(const char* what) const {
  if (isActiveAndEnabled()) return true;
  Log::Warning(std::string("Cannot ") + what + " on the disabled audio source of '" + name() + "'");
  return false;
}

}  // namespace engine
