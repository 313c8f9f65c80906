// A sound written as data: layers of oscillators, each shaped by a pitch sweep, an envelope,
// filters, frequency modulation, vibrato and tremolo, struck once or along a list of notes.
// Synth renders it to a clip.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Dust is sparse clicks of random height, on average as many a second as the pitch's hertz:
// through a band-pass filter they crackle like fire or rattle like a shaker.
enum class Waveform { Sine, Square, Saw, Triangle, Noise, Dust };

// Attack-decay-sustain-release, in seconds and a 0..1 sustain level.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.8f;
  float release = 0.05f;
};

// A glide in pitch from startHz to endHz.
struct Sweep {
  float startHz = 440;
  float endHz = 440;
  float seconds = 0;  // how long the glide takes; 0 spans the whole sounding note
  float curve = 1;    // 1 glides evenly in pitch; below 1 moves fast first, above 1 slow first
};

struct Vibrato {
  float rateHz = 0;
  float semitones = 0;  // depth either side of the note
};

enum class FilterMode { None, LowPass, BandPass, HighPass };

// A resonant two-pole filter whose cutoff may glide over the sounding note: band-passes at a
// voice's formants make vowels, a closing low-pass makes a pluck or a thud.
struct Filter {
  FilterMode mode = FilterMode::None;
  float hz = 1000;
  float endHz = 0;         // 0 holds hz; the glide spans the whole sounding note
  float resonance = 0.7f;  // Q: about 0.7 is flat, higher rings at the cutoff
};

// Frequency modulation: a sine at the note's frequency × ratio bends the phase by up to index
// radians, the index halving every halfLife seconds (0 keeps it): bells, metal, electric piano.
struct Fm {
  float ratio = 0;  // 0 turns it off
  float index = 0;
  float halfLife = 0;
};

// A regular dip in loudness: flicker, flutter, a trembling voice.
struct Tremolo {
  float rateHz = 0;
  float depth = 0;  // 0..1, the share of the level taken away at the bottom of the dip
};

struct Note {
  float start;     // seconds from the layer's start
  float duration;  // seconds held before the release
  float key;       // MIDI key number: 69 is A4 (440 Hz), 60 middle C
  float velocity = 1;
};

struct Layer {
  Waveform wave = Waveform::Sine;
  float duty = 0.5f;  // share of a square's cycle spent high
  Sweep pitch;        // noise has no pitch and ignores it
  Envelope envelope;
  float gain = 1;
  float lowPassHz = 0;  // 0 leaves the layer unfiltered
  Filter filter;        // after the one-pole low-pass
  Fm fm;
  Vibrato vibrato;
  Tremolo tremolo;
  float start = 0;        // seconds into the clip
  float duration = 0.1f;  // held before the release when the layer is struck once
  // When given, the layer plays these instead of one strike; each note replays the sweep
  // transposed so that it begins on the note's key.
  std::vector<Note> notes;
};

struct Patch {
  std::string name;
  std::vector<Layer> layers;
  float gain = 1;
  uint32_t seed = 1;  // the noise stream, so a patch always renders the same samples
  // Seconds; 0 lasts until the last layer falls silent. A longer sound is cut here, unless it
  // loops: then what sounds past the end wraps round to the start, so the loop joins smoothly.
  float length = 0;
  bool loop = false;
};

}  // namespace engine
