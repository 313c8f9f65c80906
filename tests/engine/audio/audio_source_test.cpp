#include "engine/audio/audio_source.h"

#include <functional>
#include <string>

#include "audio_fixture.h"
#include "case_name.h"
#include "engine/core/time.h"

namespace forno_test {
namespace {

using namespace engine;

constexpr float kFrameSlack = 0.02f;  // a little over one frame of clock at double pitch

struct ClockCase {
  const char* name;
  double clipSeconds;
  float pitch;
  bool loop;
  double run;
  bool playing;
  float time;
  friend void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }
};

class AudioClock : public AudioTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(AudioClock, FollowsRealTimeTimesPitch) {
  const ClockCase& c = GetParam();
  AudioSource* source = Speaker(Clip(c.clipSeconds));
  source->pitch = c.pitch;
  source->loop = c.loop;
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Run(c.run);
  EXPECT_EQ(source->isPlaying(), c.playing);
  EXPECT_NEAR(source->time(), c.time, kFrameSlack);
}

INSTANTIATE_TEST_SUITE_P(Playback, AudioClock,
                         ::testing::Values(ClockCase{"Plain", 1.0, 1, false, 0.5, true, 0.5f},
                                           ClockCase{"DoublePitch", 1.0, 2, false, 0.25, true, 0.5f},
                                           ClockCase{"HalfPitch", 1.0, 0.5f, false, 1.0, true, 0.5f},
                                           ClockCase{"EndsAtItsLength", 0.5, 1, false, 0.75, false, 0},
                                           ClockCase{"HighPitchEndsEarly", 1.0, 2, false, 0.6, false, 0},
                                           ClockCase{"LoopWraps", 0.5, 1, true, 0.75, true, 0.25f},
                                           ClockCase{"LoopWrapsAtPitch", 0.5, 2, true, 0.4, true, 0.3f}),
                         CaseName());

TEST_F(AudioTest, PlayRestartsAndStopRewinds) {
  AudioSource* source = Speaker(Clip(2));
  source->Play();
  Run(0.5);
  source->Play();
  EXPECT_NEAR(source->time(), 0, kFrameSlack);
  Run(0.25);
  EXPECT_NEAR(source->time(), 0.25f, kFrameSlack);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0);
  Run(0.25);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PauseHoldsThePositionUntilUnPause) {
  AudioSource* source = Speaker(Clip(2));
  source->Play();
  Run(0.5);
  source->Pause();
  Run(0.5);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5f, kFrameSlack);
  source->UnPause();
  Run(0.25);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.75f, kFrameSlack);
}

TEST_F(AudioTest, SetTimeSeeksThePlayingClip) {
  AudioSource* source = Speaker(Clip(2));
  source->Play();
  source->SetTime(1.5f);
  Run(0.25);
  EXPECT_NEAR(source->time(), 1.75f, kFrameSlack);
  Run(0.5);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, SettingsChangedWhilePlayingTakeEffect) {
  AudioSource* source = Speaker(Clip(2));
  source->Play();
  Run(0.25);
  source->pitch = 2;
  Run(0.25);
  EXPECT_NEAR(source->time(), 0.75f, kFrameSlack);
  source->mute = true;  // silent, but the clip runs on
  Run(0.25);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 1.25f, kFrameSlack);
}

TEST_F(AudioTest, OneShotsOverlapAndLeaveTheMainClipAlone) {
  AudioSource* source = Speaker(Clip(2));
  source->Play();
  Run(0.5);
  source->PlayOneShot(Clip(0.25));
  source->PlayOneShot(Clip(0.25), 0.5f);
  EXPECT_EQ(source->oneShotsPlaying(), 2);
  Run(0.5);
  EXPECT_EQ(source->oneShotsPlaying(), 0);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 1.0f, kFrameSlack);

  source->Stop();
  source->PlayOneShot(Clip(0.25));
  EXPECT_EQ(source->oneShotsPlaying(), 1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioTest, StopAndPauseReachTheOneShots) {
  AudioSource* source = Speaker(Clip(2));
  source->Play();
  source->PlayOneShot(Clip(1));
  source->Pause();
  EXPECT_EQ(source->oneShotsPlaying(), 0);
  source->UnPause();
  EXPECT_EQ(source->oneShotsPlaying(), 1);
  source->Stop();
  EXPECT_EQ(AudioSystem::device().activeVoices(), 0);
}

TEST_F(AudioTest, OneShotsBeyondThePoolReplaceTheOldest) {
  AudioSource* source = Speaker(Clip(1));
  for (int i = 0; i < AudioDevice::kOneShotVoices + 3; ++i) source->PlayOneShot(Clip(1));
  EXPECT_EQ(source->oneShotsPlaying(), AudioDevice::kOneShotVoices);
}

struct SilencingCase {
  const char* name;
  std::function<void(AudioSource*)> silence;
  friend void PrintTo(const SilencingCase& c, std::ostream* os) { *os << c.name; }
};

class AudioSilencing : public AudioTest, public ::testing::WithParamInterface<SilencingCase> {};

TEST_P(AudioSilencing, StopsTheMainClipAndTheOneShots) {
  AudioSource* source = Speaker(Clip(2));
  source->loop = true;
  source->Play();
  source->PlayOneShot(Clip(1));
  Run(0.25);
  GetParam().silence(source);
  Run(0.25);
  EXPECT_EQ(AudioSystem::device().activeVoices(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Source, AudioSilencing,
    ::testing::Values(SilencingCase{"Disabled", [](AudioSource* s) { s->SetEnabled(false); }},
                      SilencingCase{"ObjectDeactivated", [](AudioSource* s) { s->gameObject()->SetActive(false); }},
                      SilencingCase{"Destroyed", [](AudioSource* s) { Destroy(s); }},
                      SilencingCase{"ObjectDestroyed", [](AudioSource* s) { Destroy(s->gameObject()); }}),
    CaseName());

TEST_F(AudioTest, DisabledSourceRefusesToPlay) {
  AudioSource* source = Speaker(Clip(1));
  source->SetEnabled(false);
  LogCapture log;
  source->Play();
  source->PlayOneShot(Clip(1));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(AudioSystem::device().activeVoices(), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning, "speaker"), 2);
}

TEST_F(AudioTest, PlayOnAwakePlaysAtStartAndOnEachReEnable) {
  AudioSource* source = Speaker(Clip(2));
  source->playOnAwake = true;
  EXPECT_FALSE(source->isPlaying());
  Run(0.25);
  EXPECT_TRUE(source->isPlaying());
  source->SetEnabled(false);
  source->SetEnabled(true);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioTest, AppPauseHoldsEverySoundWithoutStoppingIt) {
  AudioSource* source = Speaker(Clip(2));
  source->Play();
  Run(0.5);
  AudioSystem::SetPaused(true);
  Run(0.5);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5f, kFrameSlack);
  AudioSystem::SetPaused(false);
  Run(0.25);
  EXPECT_NEAR(source->time(), 0.75f, kFrameSlack);
}

TEST_F(AudioTest, SoundKeepsRealTimeWhateverTheTimeScale) {
  AudioSource* source = Speaker(Clip(2));
  Time::SetTimeScale(0);
  source->Play();
  Run(0.5);
  EXPECT_NEAR(source->time(), 0.5f, kFrameSlack);
}

TEST_F(AudioTest, ShutdownAndInitInAnyOrderStaySafe) {
  AudioSource* source = Speaker(Clip(2));
  source->Play();
  AudioSystem::Shutdown();
  AudioSystem::Shutdown();
  EXPECT_FALSE(source->isPlaying());
  source->Play();  // before Init the null device takes it
  AudioSystem::Init(true);
  AudioSystem::Init(true);
  EXPECT_TRUE(AudioSystem::initialised());
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  Run(0.25);
  EXPECT_TRUE(source->isPlaying());
  Destroy(source->gameObject());
  AudioSystem::Shutdown();
  Run(0.25);
}

}  // namespace
}  // namespace forno_test
