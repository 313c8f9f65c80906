#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <atomic>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"

namespace engine {
namespace {

std::atomic<uint64_t> nextClipId{1};

}  // namespace

AudioClip AudioClip::Create(std::string name, int channels, int sampleRate, std::vector<float> samples) {
  if ((channels != 1 && channels != 2) || sampleRate <= 0 || samples.size() % channels != 0) {
    Log::Error("Sound '" + name + "' has " + std::to_string(channels) + " channels at " + std::to_string(sampleRate) +
               " Hz and " + std::to_string(samples.size()) + " samples; it stays silent");
    samples.clear();
    channels = 1;
    sampleRate = 44100;
  }
  return AudioClip(
      std::make_shared<const Data>(Data{std::move(name), channels, sampleRate, std::move(samples), nextClipId++}));
}

AudioClip AudioClip::LoadWav(const std::string& path) {
  std::string name = std::filesystem::path(path).stem().string();
  auto fail = [&](const char* reason) {
    Log::Error("Cannot load sound '" + path + "': " + reason);
    return Create(name, 1, 44100, {});
  };

  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return fail(SDL_GetError());
  SDL_AudioSpec source;
  Uint8* wav = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV_RW(file, 1, &source, &wav, &bytes)) return fail(SDL_GetError());

  // Everything is kept as float; more than two channels are mixed down to stereo.
  const int channels = source.channels == 1 ? 1 : 2;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq, AUDIO_F32SYS, static_cast<Uint8>(channels),
                        source.freq) < 0) {
    SDL_FreeWAV(wav);
    return fail(SDL_GetError());
  }
  std::vector<Uint8> work(static_cast<size_t>(bytes) * cvt.len_mult);
  std::memcpy(work.data(), wav, bytes);
  SDL_FreeWAV(wav);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(bytes);
  if (SDL_ConvertAudio(&cvt) < 0) return fail(SDL_GetError());

  std::vector<float> samples(static_cast<size_t>(cvt.len_cvt) / sizeof(float));
  std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
  samples.resize(samples.size() - samples.size() % channels);
  return Create(std::move(name), channels, source.freq, std::move(samples));
}

const std::string& AudioClip::name() const {
  static const std::string none;
  return data_ ? data_->name : none;
}

std::span<const float> AudioClip::samples() const {
  return data_ ? std::span<const float>(data_->samples) : std::span<const float>();
}

}  // namespace engine
