#include "game/ovens/oven_data.h"

#include <algorithm>

#include "engine/data/data_file.h"
#include "engine/platform/content.h"

namespace oven_data {

using Vorozedo::OvenType;

namespace {

// A time or share that must be above zero.
float Positive(const engine::DataFile& file, const char* field, float def) {
  const float v = file.Float(field, def);
  if (v > 0) return v;
  file.Complain(field, "must be above 0");
  return def;
}

// Two numbers from LO to HI.
engine::Vector2 Pair(const engine::DataFile& file, const char* field, engine::Vector2 def, float lo, float hi) {
  const std::vector<float> v = file.Floats(field, {def.x, def.y});
  const auto inRange = [lo, hi](float a) { return a >= lo && a <= hi; };
  if (v.size() == 2 && std::all_of(v.begin(), v.end(), inRange)) return {v[0], v[1]};
  file.Complain(field, "needs two numbers within its range");
  return def;
}

OvenType SetUp(const engine::DataFile& file, OvenType def) {
  static constexpr const char* kNames[] = {"stone", "electric1", "electric2", "electric3"};
  const std::string name = file.String("activeOven", kNames[static_cast<int>(def)]);
  for (int t = 0; t < static_cast<int>(OvenType::Count); ++t)
    if (name == kNames[t]) return static_cast<OvenType>(t);
  file.Complain("activeOven", "names no oven set-up (stone, electric1, electric2, electric3)");
  return def;
}

Blows ReadBlows(const engine::DataFile& file, Blows b) {
  b.addTime1 = Positive(file, "addTime1", b.addTime1);
  b.addTime2 = Positive(file, "addTime2", b.addTime2);
  const int taps = file.Int("tapsToUpgradeAddTime", b.tapsToUpgradeAddTime);
  if (taps >= 1)
    b.tapsToUpgradeAddTime = taps;
  else
    file.Complain("tapsToUpgradeAddTime", "must be at least 1");
  b.timeBetweenTaps = Positive(file, "timeBetweenTaps", b.timeBetweenTaps);
  b.soundGap = Positive(file, "blowSoundGap", b.soundGap);
  b.animTimeScale = Positive(file, "blowAnimTimeScale", b.animTimeScale);
  b.glowNormal = Pair(file, "glowAlphaNormal", b.glowNormal, 0, 1);
  b.glowBonus = Pair(file, "glowAlphaBonus", b.glowBonus, 0, 1);
  b.glowFadeTime = Positive(file, "glowFadeTime", b.glowFadeTime);
  return b;
}

}  // namespace

Ovens Read() { return ReadFile(engine::Content::Path("data/ovens.json"), "data/ovens.json"); }

Ovens ReadFile(const std::string& path, const std::string& name) {
  Ovens o;
  const engine::DataFile file = engine::DataFile::Load(path, name);
  if (!file.loaded()) return o;
  o.activeOven = SetUp(file, o.activeOven);
  const std::vector<float> times = file.Floats("timeToCookWithLevels", o.timeToCookWithLevels);
  if (!times.empty() && std::all_of(times.begin(), times.end(), [](float t) { return t > 0; }))
    o.timeToCookWithLevels = times;
  else
    file.Complain("timeToCookWithLevels", "needs one baking time above 0 per level");
  o.timeToBurn = Positive(file, "timeToBurn", o.timeToBurn);
  o.timeToStartBurning = file.Float("timeToStartBurning", o.timeToStartBurning);
  if (o.timeToStartBurning < 0) {
    file.Complain("timeToStartBurning", "must not be negative");
    o.timeToStartBurning = Ovens{}.timeToStartBurning;
  }
  o.showAlarmPerc = Positive(file, "showAlarmPerc", o.showAlarmPerc);
  o.hideAlarmPerc = Positive(file, "hideAlarmPerc", o.hideAlarmPerc);
  if (o.hideAlarmPerc > o.showAlarmPerc) {
    // An alarm that would switch off above where it switches on would flicker every frame.
    file.Complain("hideAlarmPerc", "must not be above showAlarmPerc");
    o.showAlarmPerc = Ovens{}.showAlarmPerc;
    o.hideAlarmPerc = Ovens{}.hideAlarmPerc;
  }
  if (file.Has("bellows")) o.blows = ReadBlows(file.Object("bellows"), o.blows);
  o.pizzaInOvenScale = Pair(file, "pizzaInOvenScale", o.pizzaInOvenScale, 0.1f, 1);
  o.warningFadeTime = Positive(file, "warningFadeTime", o.warningFadeTime);
  if (file.Has("colours")) {
    // Each colour may be left out; the others keep theirs.
    const engine::DataFile colours = file.Object("colours");
    const auto colour = [&colours](const char* field, engine::Color def) {
      return colours.Has(field) ? colours.Rgba(field, def) : def;
    };
    o.cookBar = colour("cookBar", o.cookBar);
    o.burnBar = colour("burnBar", o.burnBar);
    o.smoke = colour("smoke", o.smoke);
    o.glow = colour("glow", o.glow);
  }
  return o;
}

}  // namespace oven_data
