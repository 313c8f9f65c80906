#include "engine/audio/open_al_device.h"

#include "audio_fixture.h"

namespace engine {
namespace {

// The same source behaviour on the sound card. Runs only where one opens, with the master
// volume at zero so that nothing is heard.
class AudioOpenAl : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    AudioSystem::Shutdown();
    AudioListener::SetVolume(0);
    AudioSystem::Init(false);
    if (!AudioSystem::hasOutput()) GTEST_SKIP() << "no audio output device";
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

}  // namespace
}  // namespace engine
