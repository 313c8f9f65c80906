#include "shell/audio_manager.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"
#include "tests/engine/audio/wave_output.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using namespace engine;

constexpr int kPitched = 4;

engine::AudioClip Clip(double seconds) {
  return AudioClip::Create("clip", 1, 8000, std::vector<float>(static_cast<size_t>(seconds * 8000), 0.1f));
}

class AudioManagerTest : public ::testing::Test {
 protected:
  // A manager with a small table: a plain effect, a pitched one, one without a patch.
  AudioManager* Make(std::array<AudioClip, 4> parts = {Clip(3), Clip(2), Clip(2), Clip(2)}) {
    std::vector<SoundEffect> table = {
        {"button", {}, {}}, {"step", {}, {1, {0.9f, 1.1f}}}, {"fuego", {}, {0.7f, {0.9f, 1.1f}}}, {"unmade", {}, {}}};
    auto* audio = GameObject::Create("Audio")->AddComponent<AudioManager>(std::move(table), kPitched);
    audio->_parts = std::move(parts);
    h.Step();
    return audio;
  }
  int OneShots(const AudioManager* a) const {
    int n = a->_sfxJuke->oneShotsPlaying();
    for (const AudioSource* s : a->_sfxPitchedJukes) n += s->oneShotsPlaying();
    return n;
  }

  Harness h;
};

TEST_F(AudioManagerTest, SoundStoredOffPlaysNothingUntilSwitchedOnWhichClicksOnce) {
  PlayerPrefs::SetInt("Sound", 0);
  AudioManager* audio = Make();
  audio->PlaySound("button");
  audio->PlaySound("step", 1.2f, 1);
  audio->PlaySoundFade("fuego", 0.1f, 0.5f, 0.4f);
  EXPECT_EQ(OneShots(audio), 0);
  EXPECT_FALSE(audio->_sfxJukeFade->isPlaying());
  audio->ToggleSFX(false);
  EXPECT_EQ(h.log().Count("Sound button"), 0) << "switching off is silent";
  audio->ToggleSFX(true);
  EXPECT_EQ(audio->_sfxJuke->oneShotsPlaying(), 1);
  EXPECT_EQ(h.log().Count("Sound button"), 1);
}

TEST_F(AudioManagerTest, AnEffectWithOnePitchAlwaysPlaysOnThePlainSource) {
  AudioManager* audio = Make();
  for (int i = 0; i < 5; ++i) audio->PlaySound("button");
  EXPECT_EQ(audio->_sfxJuke->oneShotsPlaying(), 5);
  EXPECT_EQ(OneShots(audio), 5);
  EXPECT_EQ(audio->_sfxJuke->pitch, 1);
}

TEST_F(AudioManagerTest, PitchedEffectsTakeTheSourcesInTurnAndWrapRound) {
  AudioManager* audio = Make();
  for (int i = 0; i < kPitched; ++i) audio->PlaySound("step");
  for (const AudioSource* s : audio->_sfxPitchedJukes) {
    EXPECT_EQ(s->oneShotsPlaying(), 1);
    EXPECT_GE(s->pitch, 0.9f);
    EXPECT_LE(s->pitch, 1.1f);
  }
  EXPECT_EQ(audio->_sfxJuke->oneShotsPlaying(), 0);
  audio->PlaySound("step", 1.7f, 1);
  EXPECT_EQ(audio->_sfxPitchedJukes.front()->oneShotsPlaying(), 2);
  EXPECT_EQ(audio->_sfxPitchedJukes.front()->pitch, 1.7f) << "an explicit pitch is played as given";
}

TEST_F(AudioManagerTest, AFadeLoopsFadesInHoldsFadesOutAndIgnoresASecondWhileAudible) {
  AudioManager* audio = Make();
  audio->PlaySoundFade("fuego", 0.1f, 0.5f, 0.4f);
  audio->PlaySoundFade("fuego", 0.1f, 0.5f, 0.4f);
  EXPECT_EQ(h.log().Count("Sound fuego"), 1);
  AudioSource* fade = audio->_sfxJukeFade;
  EXPECT_TRUE(fade->isPlaying());
  EXPECT_TRUE(fade->loop);
  h.StepSeconds(0.3);
  EXPECT_NEAR(fade->volume, 0.7f, 1e-4f) << "the table's volume while held";
  h.StepSeconds(0.5);
  EXPECT_LT(fade->volume, 0.7f);
  h.StepSeconds(0.3);
  EXPECT_FALSE(fade->isPlaying());
  audio->PlaySoundFade("fuego", 0.1f, 0.5f, 0.4f);
  EXPECT_EQ(h.log().Count("Sound fuego"), 2) << "once it has stopped it plays again";
}

TEST_F(AudioManagerTest, MissingNamesAndClipsWarnOncePerCallAndPlayNothing) {
  AudioManager* audio = Make();
  audio->PlaySound("nope");
  audio->PlaySound("nope", 1.2f, 1);
  audio->PlayPitchedSound("nope", 1);
  audio->PlaySoundFade("nope", 0.1f, 0.5f, 0.4f);
  EXPECT_EQ(h.log().Count(LogLevel::Warning, "Sound effect \"nope\" doesn't exist."), 4);
  audio->PlaySound("unmade", 1.2f, 1);
  EXPECT_EQ(h.log().Count(LogLevel::Warning, "Sound effect \"unmade\" is null."), 1);
  audio->PlaySound(nullptr, 1, 1);
  EXPECT_EQ(h.log().Count(LogLevel::Warning, "AudioClip is null."), 1);
  EXPECT_EQ(OneShots(audio), 0);
  EXPECT_FALSE(audio->_sfxJukeFade->isPlaying());
}

TEST_F(AudioManagerTest, MusicStoredOffSilencesBothSourcesAfterARestart) {
  AudioManager* audio = Make();
  PlayerPrefs::SetInt("Music", 0);  // what the switch writes
  audio->ToggleMusic(false);
  EXPECT_FALSE(audio->_musicJuke->enabled());
  Destroy(audio->gameObject());
  h.Step();
  audio = Make();
  EXPECT_FALSE(audio->_musicJuke->enabled());
  EXPECT_FALSE(audio->_musicJukeAlter->enabled());
  audio->GameMusic();
  h.StepSeconds(2.5);
  EXPECT_FALSE(audio->_musicJuke->isPlaying());
  EXPECT_FALSE(audio->_musicJukeAlter->isPlaying());
  audio->ToggleMusic(true);
  EXPECT_TRUE(audio->_musicJukeAlter->isPlaying()) << "switching on plays the overlay again";
  EXPECT_EQ(h.log().Count("Sound button"), 2);
}

// Part 0 alone; part 1 on the overlay a second before part 0 ends; at the day's end part 2
// on the main source while part 1 fades; part 3 quietly half a second before part 2 ends.
TEST_F(AudioManagerTest, TheMusicFollowsTheDay) {
  AudioManager* audio = Make();
  audio->GameMusic();
  h.Step();
  EXPECT_TRUE(audio->_musicJuke->isPlaying());
  EXPECT_FALSE(audio->_musicJukeAlter->isPlaying());
  h.StepSeconds(1.9);
  EXPECT_FALSE(audio->_musicJukeAlter->isPlaying());
  h.StepSeconds(0.2);
  EXPECT_TRUE(audio->_musicJukeAlter->isPlaying());
  EXPECT_EQ(audio->_musicJukeAlter->clip.id(), audio->_parts[1].id());
  EXPECT_FLOAT_EQ(audio->_musicJukeAlter->volume, 0.8f);
  h.StepSeconds(5);
  EXPECT_TRUE(audio->_musicJukeAlter->isPlaying()) << "the overlay loops through the day";

  audio->NextPart();  // the day's summary
  EXPECT_EQ(audio->_musicJuke->clip.id(), audio->_parts[2].id());
  EXPECT_TRUE(audio->_musicJuke->isPlaying());
  h.StepSeconds(0.3);
  EXPECT_NEAR(audio->_musicJukeAlter->volume, 0, 1e-4f);
  h.StepSeconds(1.1);
  EXPECT_EQ(audio->musicPart(), 2);
  h.StepSeconds(0.2);
  EXPECT_EQ(audio->musicPart(), 3);
  EXPECT_EQ(audio->_musicJukeAlter->clip.id(), audio->_parts[3].id());
  EXPECT_FLOAT_EQ(audio->_musicJukeAlter->volume, 0.3f);

  audio->FadeMusic();
  h.StepSeconds(1.05);
  EXPECT_NEAR(audio->_musicJuke->volume, 0, 1e-4f);
}

// Through the real device (OpenAL Soft writing its mix to a file): a click is heard when
// sound is on and the mix stays silent when it is stored off.
class AudioManagerMix : public AudioManagerTest {};

TEST_F(AudioManagerMix, AnEffectIsHeardWhenSoundIsOnAndSilentWhenOff) {
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    AudioSystem::Shutdown();
    AudioSystem::Init(false);
    ASSERT_TRUE(AudioSystem::hasOutput()) << "OpenAL Soft's wave writer did not open";
    PlayerPrefs::SetInt("Sound", on ? 1 : 0);
    AudioManager* audio = Make();
    audio->PlaySound("step");
    const Uint64 end = SDL_GetTicks64() + 600;
    while (SDL_GetTicks64() < end) {
      h.Step();
      SDL_Delay(10);
    }
    Destroy(audio->gameObject());
    h.Step();
    AudioSystem::Shutdown();  // closes the file
    const std::vector<int16_t> mix = Wave().Samples();
    ASSERT_GT(mix.size(), 22050u / 4);
    int peak = 0;
    for (int16_t s : mix) peak = std::max(peak, std::abs(static_cast<int>(s)));
    if (on)
      EXPECT_GT(peak, 1000);
    else
      EXPECT_LE(peak, 2);
  }
}

}  // namespace
}  // namespace forno_test
