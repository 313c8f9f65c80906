#include "shell/sound_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/audio/synth.h"
#include "engine/core/log.h"
#include "shell/audio_data.h"
#include "shell/cafe_music.h"
#include "tests/support/temp_dir.h"

namespace forno_test {
namespace {

using namespace engine;

// Every name the game plays, each of which must sound and be tuned in the shipped table.
const char* const kPlayedNames[] = {"button",
                                    "screenChange",
                                    "ingredient",
                                    "woohoo",
                                    "step",
                                    "cash",
                                    "XPDown",
                                    "XPUp",
                                    "winScreen",
                                    "stoneOven",
                                    "pokePizza",
                                    "openOven",
                                    "mammaMia",
                                    "enter",
                                    "door",
                                    "trash",
                                    "tip",
                                    "selectSauce",
                                    "purchase",
                                    "ovenDing",
                                    "ohoh",
                                    "lights",
                                    "invalidPurchase",
                                    "ingredientSpread",
                                    "fuelleSopla",
                                    "fuego",
                                    "doughFall",
                                    "comer",
                                    "openDrawer"};

float Peak(const AudioClip& clip) {
  float peak = 0;
  for (float s : clip.samples()) peak = std::max(peak, std::abs(s));
  return peak;
}

TEST(SoundBank, EveryPlayedNameHasAnAudiblePatchAndAnEntryInTheShippedTable) {
  LogCapture log;
  const audio_data::Sounds table = audio_data::Read(std::string(FORNO_SOURCE_DIR) + "/content/data/sounds.json");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  for (const char* name : kPlayedNames) {
    SCOPED_TRACE(name);
    const AudioClip clip = sound_bank::EffectClip(name);
    EXPECT_GT(clip.length(), 0.02);
    EXPECT_LT(clip.length(), 3.0);
    EXPECT_GT(Peak(clip), 0.05f) << "heard";
    EXPECT_TRUE(
        std::any_of(table.effects.begin(), table.effects.end(), [&](const SoundEffect& e) { return e._name == name; }));
  }
}

// A loop's last sample runs on into its first: no jump bigger than the sound's own motion.
TEST(SoundBank, TheFireAndTheMusicLoopsJoinWithoutAClick) {
  const AudioClip fire = sound_bank::EffectClip("fuego");
  const AudioClip day = cafe_music::Part(1);
  const AudioClip summary = cafe_music::Part(3);
  for (const AudioClip* clip : {&fire, &day, &summary}) {
    SCOPED_TRACE(clip->name());
    const auto s = clip->samples();
    ASSERT_GT(s.size(), 2u);
    float largestStep = 0;
    for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
    EXPECT_GT(Peak(*clip), 0.1f);
  }
}

// Each music part sounds from start to end: no quarter second of silence, and part 0 is one
// second longer than its bars so that the day's loop comes in on its last second.
TEST(CafeMusic, EveryPartSoundsThroughout) {
  for (int part = 0; part < cafe_music::kParts; ++part) {
    SCOPED_TRACE(part);
    const AudioClip clip = cafe_music::Part(part);
    const auto s = clip.samples();
    const size_t window = static_cast<size_t>(clip.sampleRate() / 4);
    // The opening's last second is its hand-over to the day's loop; the closing dies away.
    const size_t second = static_cast<size_t>(clip.sampleRate());
    const size_t checked = part == 0 ? s.size() - second : part == 2 ? s.size() / 2 : s.size();
    for (size_t at = 0; at + window <= checked; at += window) {
      double energy = 0;
      for (size_t i = at; i < at + window; ++i) energy += static_cast<double>(s[i]) * s[i];
      EXPECT_GT(std::sqrt(energy / static_cast<double>(window)), 0.005)
          << "at " << static_cast<double>(at) / clip.sampleRate() << " s";
    }
  }
  EXPECT_NEAR(cafe_music::Part(0).length(), 17, 1e-3);
  EXPECT_NEAR(cafe_music::Part(1).length(), 32, 1e-3);
}

struct BadCase {
  const char* name;
  const char* json;
  const char* field;  // in the one error line
  SoundOptions expected;
  int pitchedSources;
};

class AudioDataBadValues : public ::testing::TestWithParam<BadCase> {};

TEST_P(AudioDataBadValues, GetOneErrorLineAndTheDefault) {
  const BadCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.str() + "/sounds.json";
  std::ofstream(path) << c.json;
  LogCapture log;
  const audio_data::Sounds s = audio_data::Read(path);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, c.field), 1);
  ASSERT_FALSE(s.effects.empty());
  EXPECT_EQ(s.effects.front()._name, "step");
  EXPECT_FLOAT_EQ(s.effects.front()._soundOptions._volume, c.expected._volume);
  EXPECT_EQ(s.effects.front()._soundOptions._pitchRange, c.expected._pitchRange);
  EXPECT_EQ(s.pitchedSources, c.pitchedSources);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AudioDataBadValues,
    ::testing::Values(BadCase{"LoudVolume", R"({"effects":[{"name":"step","volume":2}]})", "volume", {}, 8},
                      BadCase{"LowPitch", R"({"effects":[{"name":"step","pitch":[0.1,1]}]})", "pitch", {}, 8},
                      BadCase{"PitchUpsideDown", R"({"effects":[{"name":"step","pitch":[1.2,0.8]}]})", "pitch", {}, 8},
                      BadCase{"DuplicateName",
                              R"({"effects":[{"name":"step","volume":0.5},{"name":"step"}]})",
                              "already",
                              {0.5f, {1, 1}},
                              8},
                      BadCase{"NamelessEffect", R"({"effects":[{"volume":0.5},{"name":"step"}]})", "name", {}, 8},
                      BadCase{"TooManySources",
                              R"({"pitchedSources":100,"effects":[{"name":"step","pitch":[0.9,1.1]}]})",
                              "pitchedSources",
                              {1, {0.9f, 1.1f}},
                              8}),
    [](const ::testing::TestParamInfo<BadCase>& c) { return std::string(c.param.name); });

TEST(AudioData, WithoutAFileEverySoundOfTheBankPlaysAtItsOwnLevel) {
  LogCapture log;
  const audio_data::Sounds s = audio_data::Read("/nonexistent/sounds.json");
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(s.effects.size(), sound_bank::EffectNames().size());
}

}  // namespace
}  // namespace forno_test
