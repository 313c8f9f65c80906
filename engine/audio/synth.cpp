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
// A gliding filter is retuned this often (in samples): far below what the ear follows, and the
// retuning is the costliest step of a sample.
constexpr int64_t kGlideStride = 32;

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
  if (sweep.startHz == sweep.endHz) return std::max(sweep.startHz, 1.0f);
  const double span = sweep.seconds > 0 ? sweep.seconds : sounding;
  const double progress = std::pow(std::clamp(t / span, 0.0, 1.0), sweep.curve);
  const double from = std::max(sweep.startHz, 1.0f);
  const double to = std::max(sweep.endHz, 1.0f);
  return from * std::pow(to / from, progress);  // even steps in pitch, not in hertz
}

double Uniform(std::mt19937& noise) { return noise() / static_cast<double>(std::mt19937::max()) * 2 - 1; }

// HZ is the click rate of dust; the other waveforms read only the phase.
double Oscillate(const Layer& layer, double phase, double hz, int sampleRate, std::mt19937& noise) {
  switch (layer.wave) {
    case Waveform::Sine: return std::sin(kTwoPi * phase);
    case Waveform::Square: return phase < layer.duty ? 1 : -1;
    case Waveform::Saw: return 2 * phase - 1;
    case Waveform::Triangle: return 1 - 4 * std::abs(phase - 0.5);
    case Waveform::Noise: return Uniform(noise);
    case Waveform::Dust: {
      const double height = Uniform(noise);  // drawn every sample, so the stream does not hang on the rate
      return (Uniform(noise) + 1) / 2 < hz / sampleRate ? height : 0;
    }
  }
  return 0;
}

// The resonant filter in its topology-preserving form, stable at any cutoff and resonance.
class StateVariableFilter {
 public:
  StateVariableFilter(const Filter& f, int sampleRate) : filter_(f), sampleRate_(sampleRate) { Tune(f.hz); }
  void Tune(double hz) {
    const double limited = std::clamp(hz, 10.0, 0.45 * sampleRate_);
    g_ = std::tan(std::numbers::pi * limited / sampleRate_);
    k_ = 1 / std::max(filter_.resonance, 0.1f);
    a1_ = 1 / (1 + g_ * (g_ + k_));
  }
  double Process(double x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + g_ * a1_ * v3;
    const double v2 = ic2_ + g_ * v1;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    switch (filter_.mode) {
      case FilterMode::LowPass: return v2;
      case FilterMode::BandPass: return k_ * v1;  // unity at the centre
      case FilterMode::HighPass: return x - k_ * v1 - v2;
      case FilterMode::None: break;
    }
    return x;
  }

 private:
  Filter filter_;
  int sampleRate_;
  double g_ = 0, k_ = 1, a1_ = 1, ic1_ = 0, ic2_ = 0;
};

void RenderStrike(const Layer& layer, const Strike& strike, int sampleRate, std::mt19937& noise,
                  std::vector<float>& mix) {
  const double sounding = SoundingTime(layer, strike);
  const int64_t first = FirstFrame(strike, sampleRate);
  const int64_t count = FrameCount(layer, strike, sampleRate);
  const auto size = static_cast<int64_t>(mix.size());
  const double lowPass = layer.lowPassHz > 0 ? 1 - std::exp(-kTwoPi * layer.lowPassHz / sampleRate) : 1;
  const double gain = static_cast<double>(layer.gain) * strike.velocity;
  const bool filtering = layer.filter.mode != FilterMode::None;
  const bool filterGlides = filtering && layer.filter.endHz > 0;
  StateVariableFilter filter(layer.filter, sampleRate);
  const Fm& fm = layer.fm;
  double phase = 0;
  double modPhase = 0;
  double smoothed = 0;
  for (int64_t i = 0; i < count && first + i < size; ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    double hz = SweepHz(layer.pitch, t, sounding) * strike.transpose;
    if (layer.vibrato.semitones != 0)
      hz *= std::exp2(std::sin(kTwoPi * layer.vibrato.rateHz * t) * layer.vibrato.semitones / 12);
    double at = phase;
    if (fm.ratio > 0) {
      const double index = fm.halfLife > 0 ? fm.index * std::exp2(-t / fm.halfLife) : fm.index;
      at += index * std::sin(kTwoPi * modPhase) / kTwoPi;
      at -= std::floor(at);
      modPhase += hz * fm.ratio / sampleRate;
      modPhase -= std::floor(modPhase);
    }
    smoothed += lowPass * (Oscillate(layer, at, hz, sampleRate, noise) - smoothed);
    double out = smoothed;
    if (filtering) {
      if (filterGlides && i % kGlideStride == 0)
        filter.Tune(layer.filter.hz * std::pow(layer.filter.endHz / layer.filter.hz, std::min(t / sounding, 1.0)));
      out = filter.Process(out);
    }
    // The level is read at the end of each sample's period, so a strike's last sample is silent.
    double level = EnvelopeLevel(layer.envelope, strike.hold, t + 1.0 / sampleRate);
    if (layer.tremolo.depth > 0)
      level *= 1 - layer.tremolo.depth * (0.5 - 0.5 * std::cos(kTwoPi * layer.tremolo.rateHz * t));
    if (first + i >= 0) mix[static_cast<size_t>(first + i)] += static_cast<float>(out * level * gain);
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

// Frames until the last strike falls silent.
int64_t NaturalFrames(const Patch& patch, int sampleRate) {
  int64_t natural = 0;
  for (const Layer& layer : patch.layers)
    for (const Strike& s : StrikesOf(layer))
      natural = std::max(natural, FirstFrame(s, sampleRate) + FrameCount(layer, s, sampleRate));
  return natural;
}

}  // namespace

int64_t Synth::Frames(const Patch& patch, int sampleRate) {
  return patch.length > 0 ? std::lround(patch.length * sampleRate) : NaturalFrames(patch, sampleRate);
}

AudioClip Synth::Silence(const Patch& patch, int sampleRate) {
  if (sampleRate <= 0) return AudioClip::Create(patch.name, 1, sampleRate, {});  // logs the bad rate
  return AudioClip::Create(patch.name, 1, sampleRate,
                           std::vector<float>(static_cast<size_t>(Frames(patch, sampleRate))));
}

AudioClip Synth::Render(const Patch& patch, int sampleRate) {
  if (sampleRate <= 0) return AudioClip::Create(patch.name, 1, sampleRate, {});  // logs the bad rate
  const int64_t frames = Frames(patch, sampleRate);
  const int64_t natural = NaturalFrames(patch, sampleRate);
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
