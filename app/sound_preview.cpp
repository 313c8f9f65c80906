#include "app/sound_preview.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/data/content.h"
#include "shell/audio_data.h"
#include "shell/cafe_music.h"
#include "shell/sound_bank.h"

namespace {

engine::AudioClip ClipNamed(const std::string& name) {
  for (int part = 0; part < cafe_music::kParts; ++part)
    if (name == "music" + std::to_string(part)) return cafe_music::Part(part);
  return sound_bank::EffectClip(name);
}

float TableVolume(const std::string& name) {
  for (const SoundEffect& e : audio_data::Read(engine::Content::Path(audio_data::kFile)).effects)
    if (e._name == name) return e._soundOptions._volume;
  return 1;
}

// 16-bit PCM, mono or stereo as the clip is.
bool WriteWav(const std::filesystem::path& path, const engine::AudioClip& clip, float volume) {
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const auto channels = static_cast<uint16_t>(clip.channels());
  const auto rate = static_cast<uint32_t>(clip.sampleRate());
  const auto bytes = static_cast<uint32_t>(clip.samples().size() * 2);
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(channels);
  u32(rate);
  u32(rate * channels * 2);
  u16(static_cast<uint16_t>(channels * 2));
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (float s : clip.samples())
    u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s * volume, -1.0f, 1.0f) * 32767))));
  return static_cast<bool>(out);
}

}  // namespace

int PreviewSound(const std::string& name, const std::string& dataDir, bool headless) {
  const engine::AudioClip clip = ClipNamed(name);
  if (clip.empty()) {
    std::fprintf(stderr, "forno: no sound named '%s' (an effect's name, or music0 to music3)\n", name.c_str());
    return 2;
  }
  const float volume = TableVolume(name);
  if (headless || !engine::AudioSystem::hasOutput()) {
    const std::filesystem::path path = std::filesystem::path(dataDir) / (name + ".wav");
    if (!WriteWav(path, clip, volume)) {
      std::fprintf(stderr, "forno: cannot write '%s'\n", path.string().c_str());
      return 1;
    }
    std::printf("%s\n", path.string().c_str());
    return 0;
  }
  engine::AudioDevice& device = engine::AudioSystem::device();
  const engine::VoiceId voice = engine::AudioSystem::NewVoice();
  device.Play(voice, clip, {volume, 1, false}, false);
  while (device.State(voice) == engine::VoiceState::Playing) {
    SDL_Delay(20);
    engine::AudioSystem::Update(0.02f);
  }
  return 0;
}
