#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace engine {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Below this level samples pass untouched; above it they bend smoothly towards full scale.
constexpr float kLimiterKnee = 0.8f;

// One sounding of a layer: its start in the clip, how long it is held, and its transposition.
struct Strike {
  double start;
  double hold;
  double transpose;  // multiplies the sweep's frequencies
  float velocity;
};

std::vector<Strike> StrikesOf(const Layer& layer) {
  if (layer.notes.empty()) return {{layer.start, std::max(layer.duration, 0.0f), 1.0, 1.0f}};
  const double base = std::max(layer.pitch.startHz, 1.0f);
  std::vector<Strike> strikes;
  for (const Note& n : layer.notes)
    strikes.push_back({layer.start + n.start, std::max(n.duration, 0.0f), Synth::NoteHz(n.key) / base, n.velocity});
  return strikes;
}

double SoundingTime(const Layer& layer, const Strike& s) { return s.hold + std::max(layer.envelope.release, 0.0f); }

// First sample of a strike and how many it spans, rounded up so that its release is complete.
int64_t FirstFrame(const Strike& s, int sampleRate) { return std::lround(s.start * sampleRate); }
int64_t FrameCount(const Layer& layer, const Strike& s, int sampleRate) {
  return static_cast<int64_t>(std::ceil(SoundingTime(layer, s) * sampleRate));
}

double EnvelopeLevel(const Envelope& e, double hold, double t) {
  auto held = [&](double u) {
    if (u < e.attack) return u / e.attack;
    if (u < e.attack + e.decay) return 1 - (1 - e.sustain) * (u - e.attack) / e.decay;
    return static_cast<double>(e.sustain);
  };
  if (t < hold) return held(t);
  if (t >= hold + e.release) return 0;
  return held(hold) * (1 - (t - hold) / e.release);
}

double SweepHz(const Sweep& sweep, double t, double sounding) {
  const double span = sweep.seconds > 0 ? sweep.seconds : sounding;
  const double progress = std::pow(std::clamp(t / span, 0.0, 1.0), sweep.curve);
  const double from = std::max(sweep.startHz, 1.0f);
  const double to = std::max(sweep.endHz, 1.0f);
  return from * std::pow(to / from, progress);  // even steps in pitch, not in hertz
}

double Oscillate(const Layer& layer, double phase, std::mt19937& noise) {
  switch (layer.wave) {
    case Waveform::Sine: return std::sin(kTwoPi * phase);
    case Waveform::Square: return phase < layer.duty ? 1 : -1;
    case Waveform::Saw: return 2 * phase - 1;
    case Waveform::Triangle: return 1 - 4 * std::abs(phase - 0.5);
    case Waveform::Noise: return noise() / static_cast<double>(std::mt19937::max()) * 2 - 1;
  }
  return 0;
}

void RenderStrike(const Layer& layer, const Strike& strike, int sampleRate, std::mt19937& noise,
                  std::vector<float>& mix) {
  const double sounding = SoundingTime(layer, strike);
  const int64_t first = FirstFrame(strike, sampleRate);
  const int64_t count = FrameCount(layer, strike, sampleRate);
  const auto size = static_cast<int64_t>(mix.size());
  const double lowPass = layer.lowPassHz > 0 ? 1 - std::exp(-kTwoPi * layer.lowPassHz / sampleRate) : 1;
  const double gain = static_cast<double>(layer.gain) * strike.velocity;
  double phase = 0;
  double filtered = 0;
  for (int64_t i = 0; i < count && first + i < size; ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    const double vibrato = std::sin(kTwoPi * layer.vibrato.rateHz * t) * layer.vibrato.semitones / 12;
    const double hz = SweepHz(layer.pitch, t, sounding) * strike.transpose * std::exp2(vibrato);
    filtered += lowPass * (Oscillate(layer, phase, noise) - filtered);
    // The level is read at the end of each sample's period, so a strike's last sample is silent.
    const double level = EnvelopeLevel(layer.envelope, strike.hold, t + 1.0 / sampleRate);
    if (first + i >= 0) mix[static_cast<size_t>(first + i)] += static_cast<float>(filtered * level * gain);
    phase += hz / sampleRate;
    phase -= std::floor(phase);
  }
}

float Limit(float x) {
  const float a = std::abs(x);
  if (a <= kLimiterKnee) return x;
  const float room = 1 - kLimiterKnee;
  return std::copysign(kLimiterKnee + room * std::tanh((a - kLimiterKnee) / room), x);
}

}  // namespace

AudioClip Synth::Render(const Patch& patch, int sampleRate) {
  if (sampleRate <= 0) return AudioClip::Create(patch.name, 1, sampleRate, {});  // logs the bad rate
  int64_t natural = 0;  // frames until the last strike falls silent
  for (const Layer& layer : patch.layers)
    for (const Strike& s : StrikesOf(layer))
      natural = std::max(natural, FirstFrame(s, sampleRate) + FrameCount(layer, s, sampleRate));
  const int64_t frames = patch.length > 0 ? std::lround(patch.length * sampleRate) : natural;
  // A loop renders its tails in full and folds them back; anything else stops at the length.
  std::vector<float> mix(static_cast<size_t>(patch.loop ? std::max(frames, natural) : frames), 0.0f);
  for (size_t index = 0; index < patch.layers.size(); ++index) {
    std::seed_seq seed{patch.seed, static_cast<uint32_t>(index)};
    std::mt19937 noise(seed);
    for (const Strike& s : StrikesOf(patch.layers[index])) RenderStrike(patch.layers[index], s, sampleRate, noise, mix);
  }
  const auto length = static_cast<size_t>(frames);
  for (size_t i = length; length > 0 && i < mix.size(); ++i) mix[i % length] += mix[i];
  mix.resize(length);
  for (float& sample : mix) sample = Limit(sample * patch.gain);
  return AudioClip::Create(patch.name, 1, sampleRate, std::move(mix));
}

float Synth::NoteHz(float key) { return 440.0f * std::exp2((key - 69) / 12); }

}  // namespace engine
