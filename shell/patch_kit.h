// Small builders for the game's code-defined patches: a struck tone, a filtered noise burst,
// a bell, a sung syllable. The effects and the music are written with these.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/synth_patch.h"

namespace patch_kit {

using engine::Envelope;
using engine::Filter;
using engine::FilterMode;
using engine::Layer;
using engine::Patch;
using engine::Waveform;

// A layer of WAVE gliding from FROM_HZ to TO_HZ, held SECONDS from START.
inline Layer Tone(Waveform wave, float fromHz, float toHz, float start, float seconds, Envelope envelope,
                  float gain = 1) {
  Layer l;
  l.wave = wave;
  l.pitch = {fromHz, toHz};
  l.start = start;
  l.duration = seconds;
  l.envelope = envelope;
  l.gain = gain;
  return l;
}

// Noise (or dust at DENSITY clicks a second) through FILTER.
inline Layer Noise(Filter filter, float start, float seconds, Envelope envelope, float gain = 1,
                   Waveform wave = Waveform::Noise, float density = 0) {
  Layer l = Tone(wave, density, density, start, seconds, envelope, gain);
  l.filter = filter;
  return l;
}

inline Filter BandPass(float hz, float q, float endHz = 0) { return {FilterMode::BandPass, hz, endHz, q}; }
inline Filter LowPass(float hz, float q = 0.7f, float endHz = 0) { return {FilterMode::LowPass, hz, endHz, q}; }
inline Filter HighPass(float hz, float q = 0.7f) { return {FilterMode::HighPass, hz, 0, q}; }

// A struck metal: a sine whose phase is bent by an inharmonic partial that dies away first.
inline Layer Bell(float hz, float start, float ring, float gain = 1, float ratio = 3.5f, float index = 2.5f) {
  // A quick fall then a long tail, the way a struck bar dies away.
  Layer l = Tone(Waveform::Sine, hz, hz, start, ring * 0.3f, {0.001f, ring * 0.3f, 0.3f, ring * 0.7f}, gain);
  l.fm = {ratio, index, ring * 0.2f};
  return l;
}

// The formants of a vowel: the resonances of the mouth that make "a" sound unlike "i".
struct Vowel {
  float f1, f2, f3;
};
inline constexpr Vowel kA{800, 1200, 2500};
inline constexpr Vowel kO{500, 850, 2400};
inline constexpr Vowel kU{330, 750, 2300};
inline constexpr Vowel kI{300, 2250, 3000};

// One sung syllable: a buzzing source gliding FROM_HZ → TO_HZ through the vowel's formants,
// led in by a hummed "m" of NASAL seconds (0 for none) or an "h" breath of BREATH seconds.
struct Syllable {
  float start;
  float seconds;
  float fromHz;
  float toHz;
  Vowel vowel;
  float nasal = 0;
  float breath = 0;
};

inline void Sing(Patch& patch, const Syllable& s, float gain = 1) {
  const float vowelStart = s.start + s.nasal;
  const Envelope voice{0.03f, 0.1f, 0.85f, 0.08f};
  const struct {
    float hz, q, level;
  } formants[] = {{s.vowel.f1, 5, 1.0f}, {s.vowel.f2, 8, 0.55f}, {s.vowel.f3, 10, 0.25f}};
  for (const auto& f : formants) {
    Layer l = Tone(Waveform::Saw, s.fromHz, s.toHz, vowelStart, s.seconds, voice, gain * f.level * 2.2f);
    l.filter = BandPass(f.hz, f.q);
    l.vibrato = {5.5f, 0.15f};
    patch.layers.push_back(l);
  }
  if (s.nasal > 0) {
    // Lips closed: only the low hum gets through, and it opens into the vowel.
    Layer hum = Tone(Waveform::Triangle, s.fromHz, s.fromHz, s.start, s.nasal, {0.02f, 0, 1, 0.05f}, gain * 0.45f);
    hum.filter = LowPass(380);
    patch.layers.push_back(hum);
  }
  if (s.breath > 0)
    patch.layers.push_back(
        Noise(BandPass(1500, 1.2f), vowelStart - s.breath, s.breath, {0.02f, 0, 1, 0.05f}, gain * 0.35f));
}

inline Patch Make(std::string name, std::vector<Layer> layers, float gain = 1, uint32_t seed = 1) {
  Patch p;
  p.name = std::move(name);
  p.layers = std::move(layers);
  p.gain = gain;
  p.seed = seed;
  return p;
}

}  // namespace patch_kit
