#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "case_name.h"

namespace forno_test {
namespace {

using namespace engine;

constexpr int kRate = 44100;

// One sine layer held for HOLD seconds with a short release.
Layer Tone(float startHz, float endHz, float hold) {
  Layer layer;
  layer.pitch = {startHz, endHz};
  layer.envelope = {0.0f, 0.0f, 1.0f, 0.01f};
  layer.duration = hold;
  return layer;
}

Patch Of(Layer layer) {
  Patch patch;
  patch.layers.push_back(std::move(layer));
  return patch;
}

// A short rising chirp over a burst of filtered noise, as a pick-up sound would be.
Patch Blip() {
  Layer chirp;
  chirp.wave = Waveform::Square;
  chirp.duty = 0.25f;
  chirp.pitch = {600, 1400, 0.08f, 0.5f};
  chirp.envelope = {0.002f, 0.05f, 0.4f, 0.06f};
  chirp.duration = 0.1f;
  chirp.gain = 0.6f;
  Layer hiss;
  hiss.wave = Waveform::Noise;
  hiss.lowPassHz = 3000;
  hiss.envelope = {0.001f, 0.03f, 0.0f, 0.02f};
  hiss.duration = 0.03f;
  hiss.gain = 0.4f;
  Patch patch;
  patch.name = "blip";
  patch.layers = {chirp, hiss};
  patch.seed = 7;
  return patch;
}

// Four rising notes with a little vibrato, as a short jingle would be.
Patch Jingle() {
  Layer lead;
  lead.wave = Waveform::Triangle;
  lead.vibrato = {6, 0.2f};
  lead.envelope = {0.01f, 0.08f, 0.6f, 0.15f};
  lead.notes = {{0.0f, 0.12f, 72}, {0.15f, 0.12f, 76}, {0.3f, 0.12f, 79}, {0.45f, 0.3f, 84, 0.8f}};
  Patch patch;
  patch.name = "jingle";
  patch.layers = {lead};
  return patch;
}

float Peak(std::span<const float> s) {
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::abs(v));
  return peak;
}

// Frequency of a tone from its sign changes between FROM and TO seconds.
double MeasuredHz(const AudioClip& clip, double from, double to) {
  const auto s = clip.samples();
  const auto first = static_cast<size_t>(from * clip.sampleRate());
  const auto last = static_cast<size_t>(to * clip.sampleRate());
  int crossings = 0;
  for (size_t i = first + 1; i < last; ++i)
    if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
  return crossings / 2.0 / (to - from);
}

struct LengthCase {
  const char* name;
  Patch patch;
  double seconds;
  friend void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }
};

class AudioSynthLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(AudioSynthLength, MatchesThePatch) {
  const AudioClip clip = Synth::Render(GetParam().patch, kRate);
  EXPECT_EQ(clip.sampleRate(), kRate);
  EXPECT_NEAR(static_cast<double>(clip.frames()), GetParam().seconds * kRate, 1.0);
}

Patch Delayed() {
  Layer late = Tone(440, 440, 0.2f);
  late.start = 0.3f;
  return Of(late);
}

Patch Cut() {
  Patch patch = Of(Tone(440, 440, 1.0f));
  patch.length = 0.25f;
  return patch;
}

Patch LoopWithTail() {
  Patch patch = Of(Tone(440, 440, 0.4f));
  patch.layers[0].start = 0.3f;
  patch.length = 0.5f;
  patch.loop = true;
  return patch;
}

INSTANTIATE_TEST_SUITE_P(Patches, AudioSynthLength,
                         ::testing::Values(LengthCase{"Strike", Of(Tone(440, 440, 0.2f)), 0.21},
                                           LengthCase{"DelayedStrike", Delayed(), 0.51},
                                           LengthCase{"Notes", Jingle(), 0.9}, LengthCase{"CutToLength", Cut(), 0.25},
                                           LengthCase{"LoopKeepsItsLength", LoopWithTail(), 0.5}),
                         CaseName());

TEST(AudioSynth, LoopTailsWrapToTheStart) {
  Patch loop = LoopWithTail();
  Patch cut = loop;
  cut.loop = false;
  const AudioClip wrapped = Synth::Render(loop, kRate);
  const AudioClip clipped = Synth::Render(cut, kRate);
  const auto head = [](const AudioClip& c) { return c.samples().subspan(0, kRate / 10); };
  EXPECT_GT(Peak(head(wrapped)), 0.5f);
  EXPECT_EQ(Peak(head(clipped)), 0.0f);
}

TEST(AudioSynth, LoudPatchesAreLimitedAndQuietOnesKeepTheirLevel) {
  Patch loud = Blip();
  loud.layers.insert(loud.layers.end(), 4, loud.layers[0]);
  loud.gain = 3;
  EXPECT_LE(Peak(Synth::Render(loud, kRate).samples()), 1.0f);

  Patch quiet = Of(Tone(440, 440, 0.2f));
  quiet.gain = 0.5f;
  EXPECT_NEAR(Peak(Synth::Render(quiet, kRate).samples()), 0.5f, 0.001f);
}

TEST(AudioSynth, ReleaseEndsInSilence) {
  Layer layer = Tone(440, 440, 0.2f);
  layer.envelope = {0.01f, 0.05f, 0.5f, 0.1f};
  const AudioClip clip = Synth::Render(Of(layer), kRate);
  const auto s = clip.samples();
  EXPECT_EQ(s.back(), 0.0f);
  // The release falls steadily from the sustain level: each 20 ms is quieter than the one before.
  const size_t window = kRate / 50;
  const size_t releaseStart = static_cast<size_t>(0.2 * kRate);
  float previous = 0.51f;
  for (size_t at = releaseStart; at + window <= s.size(); at += window) {
    const float peak = Peak(s.subspan(at, window));
    EXPECT_LT(peak, previous) << "at sample " << at;
    previous = peak;
  }
}

struct PitchCase {
  const char* name;
  Patch patch;
  double from, to;
  double hz;
  friend void PrintTo(const PitchCase& c, std::ostream* os) { *os << c.name; }
};

class AudioSynthPitch : public ::testing::TestWithParam<PitchCase> {};

TEST_P(AudioSynthPitch, ZeroCrossingsFollowTheFrequency) {
  const PitchCase& c = GetParam();
  EXPECT_NEAR(MeasuredHz(Synth::Render(c.patch, kRate), c.from, c.to), c.hz, c.hz * 0.06);
}

Patch TwoNotes() {
  Layer layer = Tone(440, 440, 0);
  layer.notes = {{0.0f, 0.5f, 69}, {0.5f, 0.5f, 81}};
  return Of(layer);
}

INSTANTIATE_TEST_SUITE_P(Patches, AudioSynthPitch,
                         ::testing::Values(PitchCase{"SteadyFirstTenth", Of(Tone(440, 440, 1)), 0.0, 0.1, 440},
                                           PitchCase{"SteadyLastTenth", Of(Tone(440, 440, 1)), 0.9, 1.0, 440},
                                           PitchCase{"SweepUpFirstTenth", Of(Tone(440, 880, 1)), 0.0, 0.1, 440},
                                           PitchCase{"SweepUpLastTenth", Of(Tone(440, 880, 1)), 0.9, 1.0, 880},
                                           PitchCase{"SweepDownLastTenth", Of(Tone(880, 440, 1)), 0.9, 1.0, 440},
                                           PitchCase{"NoteA4", TwoNotes(), 0.1, 0.4, 440},
                                           PitchCase{"NoteA5", TwoNotes(), 0.6, 0.9, 880}),
                         CaseName());

TEST(AudioSynth, RendersTheSameSamplesEveryTime) {
  for (const Patch& patch : {Blip(), Jingle()}) {
    const AudioClip a = Synth::Render(patch, kRate);
    const AudioClip b = Synth::Render(patch, kRate);
    EXPECT_TRUE(std::ranges::equal(a.samples(), b.samples())) << patch.name;
  }
  Patch reseeded = Blip();
  reseeded.seed = 8;
  EXPECT_FALSE(std::ranges::equal(Synth::Render(reseeded, kRate).samples(), Synth::Render(Blip(), kRate).samples()));
}

}  // namespace
}  // namespace forno_test
