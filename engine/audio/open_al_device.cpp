#include "engine/audio/open_al_device.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/log.h"

namespace engine {

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open(std::string& reason) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    reason = "no output device";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    reason = "cannot create a context on the output device";
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(device, context));
}

OpenAlDevice::~OpenAlDevice() {
  for (auto it = voices_.begin(); it != voices_.end();) it = Release(it);
  if (!freeSources_.empty()) alDeleteSources(static_cast<ALsizei>(freeSources_.size()), freeSources_.data());
  for (auto& [id, cached] : buffers_) alDeleteBuffers(1, &cached.buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

std::string OpenAlDevice::name() const {
  const ALCchar* n = alcGetString(device_, ALC_DEVICE_SPECIFIER);
  return n ? n : "";
}

void OpenAlDevice::Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings, bool oneShot) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) {
    if (oneShot) {
      auto isOneShot = [](const auto& entry) { return entry.second.oneShot; };
      if (std::count_if(voices_.begin(), voices_.end(), isOneShot) >= kOneShotVoices)
        Release(std::find_if(voices_.begin(), voices_.end(), isOneShot));
    }
    ALuint source = TakeSource();
    if (!source) return;
    it = voices_.emplace(voice, Voice{source, {}, oneShot, false}).first;
  }
  Voice& v = it->second;
  // Rewinding leaves the source initial rather than stopped, so it is not taken for ended
  // while the device is paused.
  alSourceRewind(v.source);
  alSourcei(v.source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
  v.clip = clip;
  v.paused = false;
  ApplyTo(v.source, settings);
  if (!devicePaused_) alSourcePlay(v.source);
}

void OpenAlDevice::Apply(VoiceId voice, const VoiceSettings& settings) {
  if (auto it = voices_.find(voice); it != voices_.end()) ApplyTo(it->second.source, settings);
}

void OpenAlDevice::Stop(VoiceId voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) Release(it);
}

void OpenAlDevice::SetPaused(VoiceId voice, bool paused) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.paused == paused) return;
  Voice& v = it->second;
  v.paused = paused;
  if (paused)
    alSourcePause(v.source);
  else if (!devicePaused_ && SourceState(v.source) != AL_STOPPED)  // playing a stopped source would restart it
    alSourcePlay(v.source);
}

VoiceState OpenAlDevice::State(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return VoiceState::Stopped;
  if (it->second.paused) return VoiceState::Paused;
  return SourceState(it->second.source) == AL_STOPPED ? VoiceState::Stopped : VoiceState::Playing;
}

double OpenAlDevice::Time(VoiceId voice) const {
  if (State(voice) == VoiceState::Stopped) return 0;
  ALfloat seconds = 0;
  alGetSourcef(voices_.at(voice).source, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void OpenAlDevice::Seek(VoiceId voice, double seconds) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  // OpenAL refuses an offset at or past the end; the last frame is as far as it goes.
  const AudioClip& clip = it->second.clip;
  const double last = static_cast<double>(clip.frames() - 1) / clip.sampleRate();
  alSourcef(it->second.source, AL_SEC_OFFSET, static_cast<ALfloat>(std::clamp(seconds, 0.0, last)));
}

int OpenAlDevice::activeVoices() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                        [&](const auto& entry) { return State(entry.first) != VoiceState::Stopped; }));
}

void OpenAlDevice::SetMasterGain(float gain) { alListenerf(AL_GAIN, gain); }

void OpenAlDevice::SetDevicePaused(bool paused) {
  if (devicePaused_ == paused) return;
  devicePaused_ = paused;
  for (auto& [id, v] : voices_) {
    if (v.paused) continue;
    if (paused)
      alSourcePause(v.source);
    else if (SourceState(v.source) != AL_STOPPED)
      alSourcePlay(v.source);
  }
}

void OpenAlDevice::Update(float /*unscaledDelta*/) {
  // The card keeps its own clock; a frame only collects what has finished.
  for (auto it = voices_.begin(); it != voices_.end();)
    it = !it->second.paused && SourceState(it->second.source) == AL_STOPPED ? Release(it) : std::next(it);
  std::erase_if(buffers_, [](auto& entry) {
    if (!entry.second.clip.expired()) return false;
    alDeleteBuffers(1, &entry.second.buffer);
    return true;
  });
}

ALuint OpenAlDevice::TakeSource() {
  if (!freeSources_.empty()) {
    ALuint source = freeSources_.back();
    freeSources_.pop_back();
    return source;
  }
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) {
    Log::Warning("No sound voice left on the output device; a sound is skipped");
    return 0;
  }
  // Every sound is flat 2D: no position, no distance fading.
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0, 0, 0);
  alSourcef(source, AL_ROLLOFF_FACTOR, 0);
  return source;
}

ALuint OpenAlDevice::BufferFor(const AudioClip& clip) {
  if (auto it = buffers_.find(clip.id()); it != buffers_.end()) return it->second.buffer;
  std::vector<int16_t> pcm(clip.samples().size());
  std::transform(clip.samples().begin(), clip.samples().end(), pcm.begin(),
                 [](float s) { return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767)); });
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, clip.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
               static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip.sampleRate());
  if (alGetError() != AL_NO_ERROR) {
    Log::Error("Cannot hand sound '" + clip.name() + "' to the output device; it stays silent");
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  buffers_.emplace(clip.id(), CachedBuffer{clip.watch(), buffer});
  return buffer;
}

OpenAlDevice::Voices::iterator OpenAlDevice::Release(Voices::iterator it) {
  alSourceStop(it->second.source);
  alSourcei(it->second.source, AL_BUFFER, 0);
  freeSources_.push_back(it->second.source);
  return voices_.erase(it);
}

ALint OpenAlDevice::SourceState(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

void OpenAlDevice::ApplyTo(ALuint source, const VoiceSettings& settings) {
  alSourcef(source, AL_GAIN, settings.gain);
  alSourcef(source, AL_PITCH, settings.pitch);
  alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

}  // namespace engine
