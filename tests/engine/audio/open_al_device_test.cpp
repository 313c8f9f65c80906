#include "engine/audio/open_al_device.h"

#include <SDL.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "audio_fixture.h"
#include "engine/audio/null_audio_device.h"
#include "engine/audio/synth.h"
#include "tests/engine/audio/wave_output.h"

namespace forno_test {
namespace {

using namespace engine;

class AudioOpenAl : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    AudioSystem::Shutdown();
    AudioListener::SetVolume(0);
    AudioSystem::Init(false);
    ASSERT_TRUE(AudioSystem::hasOutput()) << "OpenAL Soft's wave writer did not open";
  }
  // Frames until SOURCE has played out, in real time as the device mixes it.
  static void PlayOut(AudioSource* source, double maxSeconds = 5) {
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(maxSeconds * 1000);
    while (source->isPlaying() && SDL_GetTicks64() < end) {
      Engine::Get().Frame(1.0 / 60);
      SDL_Delay(10);
    }
  }
};

TEST_F(AudioOpenAl, SourcesPlayPauseSeekAndStop) {
  AudioSource* source = Speaker(Clip(10));
  source->loop = true;
  source->Play();
  Run(0.05);
  EXPECT_TRUE(source->isPlaying());
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  source->SetTime(5);
  EXPECT_GE(source->time(), 5.0f);
  AudioSystem::SetPaused(true);
  EXPECT_TRUE(source->isPlaying());
  AudioSystem::SetPaused(false);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioOpenAl, OneShotsShareAPoolAndEndWithTheirSource) {
  AudioSource* source = Speaker(Clip(10));
  source->Play();
  for (int i = 0; i < AudioDevice::kOneShotVoices + 3; ++i) source->PlayOneShot(Clip(10));
  EXPECT_EQ(source->oneShotsPlaying(), AudioDevice::kOneShotVoices);
  EXPECT_TRUE(source->isPlaying());
  Destroy(source->gameObject());
  Run(0.05);
  EXPECT_EQ(AudioSystem::device().activeVoices(), 0);
}

// A synthesised tone at full volume reaches the device's mix; silence leaves it empty.
TEST_F(AudioOpenAl, ASynthesisedClipComesOutOfTheMix) {
  Layer tone;
  tone.pitch = {440, 440};
  tone.envelope = {0.01f, 0, 1, 0.02f};
  tone.duration = 0.3f;
  Patch patch;
  patch.name = "test tone";
  patch.layers.push_back(tone);
  const AudioClip clip = Synth::Render(patch, 22050);

  const struct {
    float volume;
    bool heard;
  } cases[] = {{1, true}, {0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.volume);
    AudioSystem::Shutdown();
    AudioListener::SetVolume(c.volume);
    AudioSystem::Init(false);
    ASSERT_TRUE(AudioSystem::hasOutput());
    AudioSource* source = Speaker(clip);
    source->Play();
    PlayOut(source);
    EXPECT_FALSE(source->isPlaying());
    AudioSystem::Shutdown();  // closes the file

    const std::vector<int16_t> mix = Wave().Samples();
    ASSERT_GT(mix.size(), 22050u / 4) << "less than a quarter second was mixed";
    int peak = 0;
    double energy = 0;
    for (int16_t s : mix) {
      peak = std::max(peak, std::abs(static_cast<int>(s)));
      energy += static_cast<double>(s) * s;
    }
    const double rms = std::sqrt(energy / static_cast<double>(mix.size()));
    if (c.heard) {
      EXPECT_GT(peak, 8000);  // a full-scale sine, give or take the limiter and the mixer's headroom
      EXPECT_GT(rms, 1000);
    } else {
      EXPECT_LE(peak, 2);  // the output's dither, no more
    }
    Destroy(source->gameObject());
    Step();
  }
}

// Headless runs never touch the sound device, even where one exists.
TEST_F(AudioOpenAl, HeadlessRunsUseTheNullDevice) {
  AudioSystem::Shutdown();
  std::filesystem::remove(Wave().file());
  AudioSystem::Init(true);
  EXPECT_FALSE(AudioSystem::hasOutput());
  EXPECT_NE(dynamic_cast<NullAudioDevice*>(&AudioSystem::device()), nullptr);
  AudioSource* source = Speaker(Clip(0.2));
  source->Play();
  Run(0.3);
  EXPECT_FALSE(std::filesystem::exists(Wave().file()));
}

}  // namespace
}  // namespace forno_test
