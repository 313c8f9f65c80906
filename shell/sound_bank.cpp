#include "shell/sound_bank.h"

#include <functional>
#include <future>
#include <map>
#include <utility>

#include "engine/audio/synth.h"
#include "shell/patch_kit.h"

namespace sound_bank {
namespace {

using namespace patch_kit;
using engine::Synth;
using W = Waveform;

float Hz(float key) { return Synth::NoteHz(key); }

// ---- Interface ----

Patch Button() {
  Layer pop = Tone(W::Sine, 1100, 620, 0, 0.03f, {0.001f, 0.03f, 0.2f, 0.03f}, 0.7f);
  pop.pitch.curve = 0.5f;
  return Make("button", {pop, Noise(BandPass(3500, 2), 0, 0.006f, {0.0005f, 0.005f, 0, 0.005f}, 0.5f)});
}

// Air rushing past: noise whose band sweeps up and back down.
Patch ScreenChange() {
  Layer rise = Noise(BandPass(350, 1.6f, 2600), 0, 0.22f, {0.12f, 0.1f, 0.6f, 0.14f}, 0.9f);
  Layer body = Noise(LowPass(700), 0, 0.22f, {0.1f, 0.1f, 0.5f, 0.14f}, 0.35f);
  return Make("screenChange", {rise, body}, 1, 7);
}

// A round little "bloop", like something soft dropping into place.
Patch Ingredient() {
  Layer bloop = Tone(W::Sine, 260, 780, 0, 0.05f, {0.002f, 0.04f, 0.5f, 0.05f}, 0.8f);
  bloop.pitch.curve = 0.6f;
  Layer body = Tone(W::Triangle, 390, 520, 0, 0.04f, {0.002f, 0.03f, 0.3f, 0.04f}, 0.25f);
  return Make("ingredient", {bloop, body});
}

// ---- Voices: buzzing sources through vowel formants ----

Patch Woohoo() {
  Patch p = Make("woohoo", {}, 1.2f);
  Sing(p, {0, 0.22f, 290, 420, kU, 0, 0});
  Sing(p, {0.3f, 0.32f, 420, 640, kU, 0, 0.06f});
  return p;
}

Patch MammaMia() {
  Patch p = Make("mammaMia", {}, 1.2f);
  Sing(p, {0, 0.14f, 300, 330, kA, 0.07f});
  Sing(p, {0.24f, 0.12f, 280, 250, kA, 0.08f});
  Sing(p, {0.5f, 0.1f, 380, 400, kI, 0.06f});
  Sing(p, {0.64f, 0.3f, 390, 240, kA});
  return p;
}

Patch Ohoh() {
  Patch p = Make("ohoh", {}, 1.2f);
  Sing(p, {0.04f, 0.14f, 330, 320, kO, 0, 0.04f});
  Sing(p, {0.3f, 0.26f, 262, 220, kO, 0, 0.04f});
  return p;
}

// Munching: three crunchy bites with a soft "mm" under them.
Patch Comer() {
  Patch p = Make("comer", {}, 1, 11);
  for (int i = 0; i < 3; ++i) {
    const float t = 0.13f * static_cast<float>(i);
    p.layers.push_back(Noise(BandPass(1400 - 200.0f * static_cast<float>(i), 1.5f), t, 0.03f,
                             {0.003f, 0.03f, 0.3f, 0.04f}, 0.9f, W::Dust, 3000));
    p.layers.push_back(Tone(W::Sine, 160, 110, t, 0.03f, {0.003f, 0.03f, 0.2f, 0.03f}, 0.5f));
  }
  Layer hum = Tone(W::Triangle, 220, 200, 0.05f, 0.3f, {0.03f, 0.05f, 0.8f, 0.1f}, 0.25f);
  hum.filter = LowPass(420);
  hum.tremolo = {7.5f, 0.6f};
  p.layers.push_back(hum);
  return p;
}

// ---- Money and progress ----

// A register: the drawer's mechanical clunk, then the bright "ching" and a rattle of coins.
Patch Cash() {
  return Make(
      "cash",
      {Noise(LowPass(900), 0, 0.03f, {0.001f, 0.03f, 0.2f, 0.04f}, 0.8f),
       Tone(W::Sine, 140, 80, 0, 0.04f, {0.001f, 0.04f, 0, 0.02f}, 0.6f), Bell(2637, 0.07f, 0.9f, 0.5f, 2.0f, 1.2f),
       Bell(3520, 0.07f, 0.7f, 0.35f, 2.0f, 1.0f), Bell(5274, 0.07f, 0.4f, 0.15f, 1.5f, 0.8f),
       Noise(BandPass(6000, 2), 0.1f, 0.25f, {0.01f, 0.1f, 0.4f, 0.1f}, 0.7f, W::Dust, 250)},
      1, 3);
}

// A coin dropping on the counter: two bright pings, the second fainter.
Patch Tip() {
  return Make("tip", {Bell(3136, 0, 0.35f, 0.6f, 2.4f, 1.5f), Bell(3136, 0.09f, 0.25f, 0.3f, 2.4f, 1.5f),
                      Bell(4699, 0.16f, 0.2f, 0.15f, 2.4f, 1.0f)});
}

Patch Purchase() {
  return Make("purchase", {Bell(Hz(88), 0, 0.3f, 0.55f, 2.0f, 1.0f), Bell(Hz(93), 0.1f, 0.5f, 0.55f, 2.0f, 1.0f),
                           Noise(BandPass(6000, 2), 0, 0.15f, {0.01f, 0.05f, 0.4f, 0.08f}, 0.4f, W::Dust, 300)});
}

// Two low, flat buzzes: "no".
Patch InvalidPurchase() {
  Layer a = Tone(W::Square, 196, 196, 0, 0.1f, {0.005f, 0.03f, 0.8f, 0.04f}, 0.35f);
  a.filter = LowPass(1200);
  Layer b = a;
  b.start = 0.16f;
  b.pitch = {165, 160};
  return Make("invalidPurchase", {a, b});
}

// A bright arpeggio that climbs.
Patch XPUp() {
  Patch p = Make("XPUp", {});
  const float keys[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    Layer l = Tone(W::Triangle, Hz(keys[i]), Hz(keys[i]), 0.06f * static_cast<float>(i), 0.05f,
                   {0.003f, 0.08f, 0.4f, 0.12f}, 0.45f);
    l.fm = {2, 0.8f, 0.05f};
    p.layers.push_back(l);
  }
  return p;
}

// A sagging two-note "wah-wah".
Patch XPDown() {
  Layer a = Tone(W::Saw, Hz(67), Hz(66), 0, 0.12f, {0.01f, 0.05f, 0.8f, 0.05f}, 0.35f);
  a.filter = LowPass(900, 2, 1800);
  Layer b = Tone(W::Saw, Hz(63), Hz(60), 0.17f, 0.22f, {0.01f, 0.05f, 0.8f, 0.1f}, 0.35f);
  b.filter = LowPass(1800, 2, 500);
  b.vibrato = {6, 0.2f};
  return Make("XPDown", {a, b});
}

// A short sparkling major chime; the dough plays it higher with each move in a row.
Patch WinScreen() {
  Patch p = Make("winScreen", {});
  const float keys[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i)
    p.layers.push_back(Bell(Hz(keys[i]), 0.05f * static_cast<float>(i), 0.6f, 0.35f, 1.0f, 1.5f));
  p.layers.push_back(Noise(HighPass(7000), 0.15f, 0.2f, {0.02f, 0.1f, 0.3f, 0.2f}, 0.12f, W::Dust, 400));
  return p;
}

// ---- The pizza ----

// A soft poke into dough: a muffled "boop".
Patch PokePizza() {
  Layer boop = Tone(W::Sine, 330, 200, 0, 0.05f, {0.002f, 0.05f, 0.3f, 0.05f}, 0.8f);
  Layer give = Tone(W::Triangle, 180, 140, 0, 0.05f, {0.003f, 0.04f, 0.3f, 0.04f}, 0.3f);
  give.filter = LowPass(500);
  return Make("pokePizza", {boop, give});
}

// The dough slapped onto the table: a heavy, soft "flump".
Patch DoughFall() {
  return Make("doughFall",
              {Tone(W::Sine, 110, 45, 0, 0.08f, {0.002f, 0.08f, 0.3f, 0.12f}, 0.9f),
               Noise(LowPass(650, 0.9f, 200), 0, 0.06f, {0.001f, 0.06f, 0.3f, 0.12f}, 0.7f)},
              1, 5);
}

// A ladle's squelch as the sauce is chosen.
Patch SelectSauce() {
  Layer squelch = Noise(BandPass(1800, 5, 300), 0, 0.14f, {0.005f, 0.05f, 0.7f, 0.08f}, 0.8f);
  Layer glop = Tone(W::Sine, 520, 170, 0.02f, 0.1f, {0.005f, 0.05f, 0.5f, 0.06f}, 0.5f);
  return Make("selectSauce", {squelch, glop}, 1, 9);
}

// A wet smear that wobbles as it spreads.
Patch IngredientSpread() {
  Layer smear = Noise(BandPass(600, 3, 1100), 0, 0.22f, {0.03f, 0.05f, 0.8f, 0.1f}, 0.7f);
  smear.tremolo = {18, 0.6f};
  return Make("ingredientSpread", {smear, Noise(LowPass(300), 0, 0.2f, {0.03f, 0.05f, 0.7f, 0.1f}, 0.3f)}, 1, 13);
}

// Into the bin: a swish, a dull thud and a tinny lid.
Patch Trash() {
  return Make("trash",
              {Noise(BandPass(900, 1.5f, 2500), 0, 0.1f, {0.05f, 0.02f, 0.6f, 0.04f}, 0.4f),
               Tone(W::Sine, 120, 55, 0.14f, 0.06f, {0.002f, 0.06f, 0.3f, 0.1f}, 0.8f),
               Noise(LowPass(700), 0.14f, 0.05f, {0.001f, 0.05f, 0.2f, 0.08f}, 0.6f),
               Bell(620, 0.15f, 0.35f, 0.25f, 2.76f, 3.0f)},
              1, 17);
}

// A wooden drawer of toppings sliding open and knocking against its stop.
Patch OpenDrawer() {
  Layer slide = Noise(BandPass(500, 2.5f, 800), 0, 0.16f, {0.03f, 0.05f, 0.7f, 0.04f}, 0.6f);
  slide.tremolo = {30, 0.5f};
  return Make("openDrawer",
              {slide, Tone(W::Triangle, 220, 160, 0.19f, 0.03f, {0.001f, 0.03f, 0.2f, 0.06f}, 0.6f),
               Noise(BandPass(1200, 3), 0.19f, 0.02f, {0.001f, 0.02f, 0.2f, 0.04f}, 0.5f)},
              1, 43);
}

// ---- Ovens ----

// The stone oven: a wooden peel sliding over stone, then landing.
Patch StoneOven() {
  Layer scrape = Noise(BandPass(700, 2.5f, 1100), 0, 0.3f, {0.04f, 0.05f, 0.8f, 0.08f}, 0.6f);
  scrape.tremolo = {23, 0.5f};
  return Make("stoneOven", {scrape, Tone(W::Sine, 90, 50, 0.32f, 0.06f, {0.002f, 0.06f, 0.3f, 0.12f}, 0.7f)}, 1, 19);
}

// The electric oven's metal door: a short squeak, then a clank.
Patch OpenOven() {
  Layer squeak = Tone(W::Square, 1300, 1700, 0, 0.09f, {0.01f, 0.02f, 0.8f, 0.03f}, 0.12f);
  squeak.duty = 0.2f;
  squeak.filter = BandPass(1600, 4);
  squeak.vibrato = {30, 0.4f};
  return Make("openOven",
              {squeak, Bell(330, 0.11f, 0.4f, 0.5f, 1.41f, 4.0f), Bell(741, 0.11f, 0.3f, 0.25f, 1.73f, 3.0f),
               Noise(LowPass(1500), 0.11f, 0.02f, {0.001f, 0.02f, 0.2f, 0.05f}, 0.5f)});
}

// The kitchen timer's bell.
Patch OvenDing() {
  return Make("ovenDing", {Bell(Hz(88), 0, 1.6f, 0.6f, 3.5f, 2.0f), Bell(Hz(88) * 2.01f, 0, 0.8f, 0.15f, 1.0f, 0.5f)});
}

// The bellows: a breath of air pushed out and tailing off.
Patch FuelleSopla() {
  Layer gust = Noise(BandPass(900, 1.2f, 350), 0, 0.12f, {0.04f, 0.06f, 0.7f, 0.15f}, 0.8f);
  Layer leather = Tone(W::Sine, 75, 60, 0, 0.1f, {0.03f, 0.05f, 0.5f, 0.1f}, 0.25f);
  return Make("fuelleSopla", {gust, Noise(LowPass(400), 0, 0.12f, {0.04f, 0.06f, 0.6f, 0.15f}, 0.4f), leather}, 1, 23);
}

// A fire's roar with crackles, as a loop: every layer is held the whole loop and fades in as
// long as its own tail takes to fade out, so the tail folded back onto the start joins smoothly.
Patch Fuego() {
  constexpr float kLoop = 2.0f;
  constexpr float kCrossfade = 0.25f;
  const Envelope held{kCrossfade, 0, 1, kCrossfade};
  Layer roar = Noise(LowPass(260, 0.9f), 0, kLoop, held, 1.0f);
  roar.tremolo = {1.5f, 0.35f};  // three whole swells a loop
  Layer hiss = Noise(HighPass(3000), 0, kLoop, held, 0.05f);
  Layer crackle = Noise(BandPass(2600, 2), 0, kLoop, held, 1.0f, W::Dust, 14);
  Layer pops = Noise(BandPass(900, 3), 0, kLoop, held, 1.2f, W::Dust, 4);
  Patch p = Make("fuego", {roar, hiss, crackle, pops}, 1, 29);
  p.length = kLoop;
  p.loop = true;
  return p;
}

// ---- The shop ----

// A customer hopping in: the little bell over the door, shaken.
Patch Enter() {
  Patch p = Make("enter", {});
  const float hz[] = {2093, 2637, 2093, 2637, 2093};
  for (int i = 0; i < 5; ++i)
    p.layers.push_back(
        Bell(hz[i], 0.055f * static_cast<float>(i), 0.35f, 0.4f - 0.05f * static_cast<float>(i), 3.1f, 1.5f));
  return p;
}

// A hop: a soft thud of a shoe.
Patch Step() {
  return Make("step",
              {Tone(W::Sine, 140, 60, 0, 0.04f, {0.002f, 0.04f, 0.2f, 0.05f}, 0.7f),
               Noise(LowPass(500), 0, 0.02f, {0.001f, 0.02f, 0.2f, 0.04f}, 0.4f)},
              1, 31);
}

// The shop door: the hinge creaks (slow stick-slip clicks through a wooden resonance) and
// the bell over it rings.
Patch Door() {
  Layer creak = Tone(W::Square, 28, 70, 0, 0.38f, {0.04f, 0.1f, 0.8f, 0.08f}, 0.9f);
  creak.duty = 0.06f;
  creak.pitch.curve = 0.7f;
  creak.vibrato = {9, 1.2f};
  creak.filter = BandPass(1000, 6);
  Layer wood = creak;
  wood.filter = BandPass(2300, 8);
  wood.gain = 0.4f;
  return Make("door",
              {creak, wood, Bell(1760, 0.08f, 0.6f, 0.3f, 3.1f, 1.5f), Bell(2349, 0.16f, 0.5f, 0.22f, 3.1f, 1.5f)});
}

// The shop's lights coming on: a switch's click and the tubes' flickering hum.
Patch Lights() {
  Layer hum = Tone(W::Square, 100, 100, 0.02f, 0.6f, {0.01f, 0.1f, 0.6f, 0.15f}, 0.25f);
  hum.filter = LowPass(900);
  hum.tremolo = {13, 0.8f};
  return Make("lights",
              {Noise(BandPass(3000, 2), 0, 0.005f, {0.0005f, 0.005f, 0, 0.005f}, 0.8f),
               Tone(W::Sine, 1800, 900, 0, 0.01f, {0.0005f, 0.01f, 0, 0.01f}, 0.3f), hum,
               Noise(BandPass(4000, 2), 0.02f, 0.5f, {0.01f, 0.1f, 0.5f, 0.1f}, 0.3f, W::Dust, 40)},
              1, 37);
}

// A press in the wrong place on the dough: a soft, dull tap of a finger on floured dough.
Patch WrongStart() {
  return Make("wrongStart",
              {Tone(W::Sine, 190, 120, 0, 0.09f, {0.002f, 0.05f, 0.2f, 0.05f}, 0.7f),
               Noise(LowPass(500), 0, 0.05f, {0.001f, 0.03f, 0.1f, 0.03f}, 0.35f)},
              0.8f, 47);
}

// A shut padlock shaken: two small metal knocks and the shackle's short ring.
Patch Locked() {
  return Make("locked",
              {Noise(BandPass(2600, 4), 0, 0.02f, {0.0005f, 0.015f, 0, 0.01f}, 0.6f),
               Noise(BandPass(2300, 4), 0.09f, 0.02f, {0.0005f, 0.015f, 0, 0.01f}, 0.5f),
               Bell(1450, 0.0f, 0.18f, 0.18f, 2.4f, 1.5f), Bell(1380, 0.09f, 0.15f, 0.14f, 2.4f, 1.5f)},
              1, 53);
}

const std::vector<std::pair<std::string, Patch (*)()>>& Table() {
  static const std::vector<std::pair<std::string, Patch (*)()>> table = {
      {"button", Button},
      {"screenChange", ScreenChange},
      {"ingredient", Ingredient},
      {"woohoo", Woohoo},
      {"step", Step},
      {"cash", Cash},
      {"XPDown", XPDown},
      {"XPUp", XPUp},
      {"winScreen", WinScreen},
      {"stoneOven", StoneOven},
      {"pokePizza", PokePizza},
      {"openOven", OpenOven},
      {"mammaMia", MammaMia},
      {"enter", Enter},
      {"door", Door},
      {"trash", Trash},
      {"tip", Tip},
      {"selectSauce", SelectSauce},
      {"purchase", Purchase},
      {"ovenDing", OvenDing},
      {"ohoh", Ohoh},
      {"lights", Lights},
      {"invalidPurchase", InvalidPurchase},
      {"ingredientSpread", IngredientSpread},
      {"fuelleSopla", FuelleSopla},
      {"fuego", Fuego},
      {"doughFall", DoughFall},
      {"comer", Comer},
      {"openDrawer", OpenDrawer},
      {"wrongStart", WrongStart},
      {"locked", Locked},
  };
  return table;
}

using Clips = std::map<std::string, engine::AudioClip, std::less<>>;

const std::shared_future<Clips>& Rendered() {
  static const std::shared_future<Clips> clips = std::async(std::launch::async, [] {
                                                   Clips c;
                                                   for (const auto& [name, make] : Table())
                                                     c.emplace(name, Synth::Render(make()));
                                                   return c;
                                                 }).share();
  return clips;
}

}  // namespace

const std::vector<std::string>& EffectNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const auto& entry : Table()) n.push_back(entry.first);
    return n;
  }();
  return names;
}

std::optional<engine::Patch> EffectPatch(std::string_view name) {
  for (const auto& [n, make] : Table())
    if (n == name) return make();
  return std::nullopt;
}

void Prepare() { Rendered(); }

engine::AudioClip EffectClip(const std::string& name) {
  const Clips& clips = Rendered().get();
  const auto it = clips.find(name);
  return it == clips.end() ? engine::AudioClip() : it->second;
}

}  // namespace sound_bank
