#include "shell/cafe_music.h"

#include <algorithm>
#include <array>
#include <future>
#include <mutex>
#include <vector>

#include "engine/audio/synth.h"
#include "shell/patch_kit.h"

namespace cafe_music {
namespace {

using namespace patch_kit;
using engine::Note;
using W = Waveform;

constexpr float kEighth = 0.25f;  // 120 beats a minute
constexpr float kBar = 8 * kEighth;

struct Chord {
  float root;  // the bass's key
  std::array<float, 4> tones;
};
// The keys are voiced close together around middle C, the way a pianist comps.
constexpr Chord kF{41, {53, 57, 60, 64}};   // Fmaj7
constexpr Chord kDm{38, {53, 57, 60, 62}};  // Dm7
constexpr Chord kGm{43, {55, 58, 62, 65}};  // Gm7
constexpr Chord kC{36, {52, 55, 58, 62}};   // C9
constexpr Chord kBb{46, {53, 57, 58, 62}};  // Bbmaj7
constexpr Chord kAm{45, {52, 55, 57, 60}};  // Am7

// A melody note: its bar, the eighth in the bar it starts on, how many eighths it lasts.
struct Tune {
  int bar;
  float eighth;
  float eighths;
  float key;
};

// One part being written: an instrument per layer, each playing a list of notes.
class Score {
 public:
  Score() {
    vibes_ = Tone(W::Sine, 440, 440, 0, 0, {0.003f, 0.6f, 0.25f, 0.5f}, 0.3f);
    vibes_.fm = {4, 0.6f, 0.05f};
    vibes_.tremolo = {5.5f, 0.25f};
    keys_ = Tone(W::Sine, 440, 440, 0, 0, {0.006f, 0.9f, 0.35f, 0.35f}, 0.12f);
    keys_.fm = {1, 1.4f, 0.25f};
    keys_.lowPassHz = 3000;
    bass_ = Tone(W::Saw, 440, 440, 0, 0, {0.005f, 0.3f, 0.5f, 0.12f}, 0.4f);
    bass_.filter = LowPass(900, 1, 300);
    kick_ = Tone(W::Sine, 110, 45, 0, 0, {0.002f, 0.15f, 0, 0.05f}, 0.45f);
    kick_.pitch.seconds = 0.12f;
    rim_ = Noise(BandPass(1800, 4), 0, 0, {0.001f, 0.03f, 0, 0.02f}, 0.35f);
    shaker_ = Noise(HighPass(6000), 0, 0, {0.01f, 0.05f, 0, 0.03f}, 0.14f);
    cymbal_ = Noise(HighPass(5000), 0, 0, {0.002f, 1.5f, 0, 0.5f}, 0.18f);
  }

  static float At(int bar, float eighth) { return static_cast<float>(bar) * kBar + eighth * kEighth; }

  // The bossa's syncopated comping: bars with an even index hit on 1, 2-and and the last
  // eighth, which already anticipates NEXT; the others on 2 and 3-and.
  void Comp(int bar, const Chord& chord, const Chord* next, float velocity = 1) {
    const bool first = bar % 2 == 0;
    const std::vector<float> hits = first ? std::vector<float>{0, 3} : std::vector<float>{2, 5};
    for (float h : hits) Strum(At(bar, h), 2 * kEighth, chord, velocity);
    if (first && next) Strum(At(bar, 6), 2 * kEighth, *next, velocity * 0.9f);
  }
  void Strum(float start, float hold, const Chord& chord, float velocity, float roll = 0) {
    for (size_t i = 0; i < chord.tones.size(); ++i)
      keys_.notes.push_back({start + roll * static_cast<float>(i), hold, chord.tones[i], velocity});
  }
  // Root on 1, the fifth on 2-and and 3, and a lead into the next root on 4-and.
  void Bass(int bar, const Chord& chord, const Chord& next) {
    const float fifth = chord.root + 7 > 47 ? chord.root - 5 : chord.root + 7;
    bass_.notes.push_back({At(bar, 0), 2.6f * kEighth, chord.root});
    bass_.notes.push_back({At(bar, 3), 0.8f * kEighth, fifth, 0.7f});
    bass_.notes.push_back({At(bar, 4), 2.6f * kEighth, fifth, 0.9f});
    bass_.notes.push_back({At(bar, 7), 0.8f * kEighth, next.root, 0.7f});
  }
  void Shaker(int bar, float velocity = 1) {
    for (int e = 0; e < 8; ++e)
      shaker_.notes.push_back({At(bar, static_cast<float>(e)), 0.03f, 60, velocity * (e % 2 ? 0.9f : 0.5f)});
  }
  // The kick follows the bass; the rim plays the clave, three strokes then two.
  void Drums(int bar, bool kick = true) {
    if (kick)
      for (const auto& [e, v] : {std::pair{0.0f, 1.0f}, {3.0f, 0.5f}, {4.0f, 0.85f}, {7.0f, 0.5f}})
        kick_.notes.push_back({At(bar, e), 0.08f, 45, v});
    const std::vector<float> clave = bar % 2 == 0 ? std::vector<float>{0, 3, 6} : std::vector<float>{2, 4};
    for (float e : clave) rim_.notes.push_back({At(bar, e), 0.015f, 60, 0.8f});
  }
  void Rim(float start, float velocity) { rim_.notes.push_back({start, 0.015f, 60, velocity}); }
  void Kick(float start) { kick_.notes.push_back({start, 0.08f, 45, 1}); }
  void Cymbal(float start) { cymbal_.notes.push_back({start, 0.01f, 60, 1}); }
  void Melody(const std::vector<Tune>& tune, int firstBar = 0) {
    for (const Tune& t : tune)
      vibes_.notes.push_back({At(firstBar + t.bar, t.eighth), t.eighths * kEighth * 0.9f, t.key, 1});
  }
  void Bass(float start, float hold, float key) { bass_.notes.push_back({start, hold, key}); }

  // The whole progression with its bass line, keys, and (when asked) drums and shaker.
  void Groove(const std::vector<Chord>& chords, int firstBar, bool drums, bool shaker, bool loops, float keys = 1) {
    const int count = static_cast<int>(chords.size());
    for (int i = 0; i < count; ++i) {
      const bool last = i + 1 == count;
      const Chord& next = chords[static_cast<size_t>(last ? 0 : i + 1)];
      Comp(firstBar + i, chords[static_cast<size_t>(i)], last && !loops ? nullptr : &next, keys);
      Bass(firstBar + i, chords[static_cast<size_t>(i)], next);
      if (drums) Drums(firstBar + i);
      if (shaker) Shaker(firstBar + i);
    }
  }

  Patch Build(const char* name, float length, bool loop) const {
    Patch p = Make(name, {vibes_, keys_, bass_, kick_, rim_, shaker_, cymbal_}, 0.85f, 41);
    std::erase_if(p.layers, [](const Layer& l) { return l.notes.empty(); });
    p.length = length;
    p.loop = loop;
    return p;
  }

 private:
  Layer vibes_, keys_, bass_, kick_, rim_, shaker_, cymbal_;
};

const std::vector<Chord> kVerse = {kF, kDm, kGm, kC, kF, kDm, kGm, kC};
const std::vector<Chord> kBridge = {kBb, kAm, kGm, kC, kF, kDm, kGm, kC};

// The day's tune, eight bars, in F.
const std::vector<Tune> kTheme = {
    {0, 0, 3, 69}, {0, 3, 1, 72}, {0, 4, 2, 69}, {0, 6, 2, 67},                 // F
    {1, 0, 4, 65}, {1, 4, 1, 69}, {1, 5, 3, 74},                                // Dm
    {2, 0, 2, 74}, {2, 2, 1, 72}, {2, 3, 3, 70}, {2, 6, 2, 69},                 // Gm
    {3, 0, 4, 67}, {3, 4, 2, 64}, {3, 6, 2, 67},                                // C
    {4, 0, 3, 69}, {4, 3, 1, 72}, {4, 4, 4, 77},                                // F
    {5, 0, 2, 76}, {5, 2, 2, 74}, {5, 4, 2, 72}, {5, 6, 2, 69},                 // Dm
    {6, 0, 2, 70}, {6, 2, 2, 74}, {6, 4, 1, 72}, {6, 5, 1, 70}, {6, 6, 2, 69},  // Gm
    {7, 0, 3, 67}, {7, 3, 1, 69}, {7, 4, 4, 67},                                // C
};
const std::vector<Tune> kAnswer = {
    {0, 0, 3, 77}, {0, 3, 1, 74}, {0, 4, 4, 70},                 // Bb
    {1, 0, 3, 72}, {1, 3, 1, 76}, {1, 4, 2, 72}, {1, 6, 2, 69},  // Am
    {2, 0, 2, 70}, {2, 2, 2, 69}, {2, 4, 2, 67}, {2, 6, 2, 70},  // Gm
    {3, 0, 4, 72}, {3, 4, 2, 64}, {3, 6, 2, 67},                 // C
    {4, 0, 3, 69}, {4, 3, 1, 72}, {4, 4, 2, 69}, {4, 6, 2, 65},  // F
    {5, 0, 4, 74}, {5, 4, 2, 72}, {5, 6, 2, 69},                 // Dm
    {6, 0, 2, 67}, {6, 2, 2, 70}, {6, 4, 2, 76}, {6, 6, 2, 74},  // Gm
    {7, 0, 4, 72}, {7, 6, 2, 67},                                // C, leading back to the top
};

// Keys and bass alone for four bars, then the band comes in with the tune's first half.
// The part is one second longer than its eight bars: the day's loop starts on that second.
Patch Opening() {
  Score s;
  s.Groove({kF, kDm, kGm, kC}, 0, false, true, true, 0.8f);
  s.Groove({kF, kDm, kGm, kC}, 4, true, true, false);
  s.Melody({kTheme.begin(), kTheme.begin() + 14}, 4);
  s.Strum(Score::At(7, 6), kEighth, kF, 0.6f);  // lands on the loop's first chord
  return s.Build("music0", 8 * kBar + 1, false);
}

Patch DayLoop() {
  Score s;
  s.Groove(kVerse, 0, true, true, true);
  s.Groove(kBridge, 8, true, true, true);
  s.Melody(kTheme, 0);
  s.Melody(kAnswer, 8);
  return s.Build("music1", 16 * kBar, true);
}

// ii – V – I, slowing into a long rolled chord with a cymbal.
Patch Closing() {
  Score s;
  s.Groove({kGm, kC}, 0, false, true, false);
  s.Drums(0);
  for (int e = 4; e < 8; ++e) s.Rim(Score::At(1, static_cast<float>(e)), 0.5f + 0.12f * static_cast<float>(e - 4));
  s.Melody({{0, 0, 2, 70},
            {0, 2, 2, 69},
            {0, 4, 4, 67},
            {1, 0, 2, 64},
            {1, 2, 2, 67},
            {1, 4, 2, 70},
            {1, 6, 2, 72},
            {2, 0, 12, 69}});
  s.Strum(Score::At(2, 0), 10 * kEighth, kF, 1, 0.04f);
  s.Bass(Score::At(2, 0), 10 * kEighth, kF.root);
  s.Kick(Score::At(2, 0));
  s.Cymbal(Score::At(2, 0));
  return s.Build("music2", 0, false);
}

// Under the day's summary: the progression softly, with long notes on top.
Patch SummaryLoop() {
  Score s;
  s.Groove({kF, kDm, kGm, kC, kF, kDm, kGm, kC}, 0, false, true, true, 0.9f);
  for (int bar = 0; bar < 8; ++bar) {
    const std::vector<float> clave = bar % 2 == 0 ? std::vector<float>{0, 3, 6} : std::vector<float>{2, 4};
    for (float e : clave) s.Rim(Score::At(bar, e), 0.5f);
  }
  s.Melody({{0, 0, 7, 72},
            {1, 0, 7, 69},
            {2, 0, 7, 70},
            {3, 0, 7, 67},
            {4, 0, 4, 69},
            {4, 4, 4, 72},
            {5, 0, 7, 74},
            {6, 0, 4, 70},
            {6, 4, 4, 69},
            {7, 0, 7, 67}});
  return s.Build("music3", 8 * kBar, true);
}

std::array<std::shared_future<engine::AudioClip>, kParts>& Futures() {
  static std::array<std::shared_future<engine::AudioClip>, kParts> futures;
  return futures;
}

}  // namespace

engine::Patch PartPatch(int part) {
  switch (std::clamp(part, 0, kParts - 1)) {
    case 0: return Opening();
    case 1: return DayLoop();
    case 2: return Closing();
    default: return SummaryLoop();
  }
}

void Prepare() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int i = 0; i < kParts; ++i)
      Futures()[static_cast<size_t>(i)] =
          std::async(std::launch::async, [i] { return engine::Synth::Render(PartPatch(i), kSampleRate); }).share();
  });
}

engine::AudioClip Part(int part) {
  Prepare();
  return Futures()[static_cast<size_t>(std::clamp(part, 0, kParts - 1))].get();
}

}  // namespace cafe_music
