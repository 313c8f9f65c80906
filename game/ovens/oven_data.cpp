#include "game/ovens/oven_data.h"

#include "engine/data/data_file.h"

namespace oven_data {

using Vorozedo::OvenType;

namespace {

// Bounds of the designer's numbers. A bake or a burn longer than ten minutes, or a blow, tap
// window or fade longer than ten seconds, is a typo that would stall the game's look or pace.
constexpr float kShortest = 0.01f;  // seconds
constexpr float kLongBake = 600;    // seconds
constexpr float kLongEffect = 10;   // seconds
constexpr float kLeastShare = 0.01f;
constexpr size_t kMostLevels = 50;
constexpr int kMostTaps = 100;

OvenType SetUp(const engine::DataFile& file, OvenType def) {
  static constexpr const char* kNames[] = {"stone", "electric1", "electric2", "electric3"};
  const std::string name = file.String("activeOven", kNames[static_cast<int>(def)]);
  for (int t = 0; t < static_cast<int>(OvenType::Count); ++t)
    if (name == kNames[t]) return static_cast<OvenType>(t);
  file.Complain("activeOven", "names no oven set-up (stone, electric1, electric2, electric3)");
  return def;
}

Vorozedo::OvenSettings ReadOven(const engine::DataFile& file, Vorozedo::OvenSettings o) {
  o.timeToCookWithLevels =
      file.Floats("timeToCookWithLevels", kShortest, kLongBake, 1, kMostLevels, o.timeToCookWithLevels);
  o.timeToBurn = file.InRange("timeToBurn", kShortest, kLongBake, o.timeToBurn);
  o.timeToStartBurning = file.InRange("timeToStartBurning", 0.0f, kLongBake, o.timeToStartBurning);
  o.showAlarmPerc = file.InRange("showAlarmPerc", kLeastShare, 1.0f, o.showAlarmPerc);
  o.hideAlarmPerc = file.InRange("hideAlarmPerc", kLeastShare, 1.0f, o.hideAlarmPerc);
  if (o.hideAlarmPerc > o.showAlarmPerc) {
    // An alarm that would switch off above where it switches on would flicker every frame.
    file.Complain("hideAlarmPerc", "must not be above showAlarmPerc");
    o.showAlarmPerc = Vorozedo::OvenSettings{}.showAlarmPerc;
    o.hideAlarmPerc = Vorozedo::OvenSettings{}.hideAlarmPerc;
  }
  return o;
}

Vorozedo::BellowsSettings ReadBellows(const engine::DataFile& file, Vorozedo::BellowsSettings b) {
  b.addTime1 = file.InRange("addTime1", kShortest, kLongEffect, b.addTime1);
  b.addTime2 = file.InRange("addTime2", kShortest, kLongEffect, b.addTime2);
  b.tapsToUpgradeAddTime = file.InRange("tapsToUpgradeAddTime", 1, kMostTaps, b.tapsToUpgradeAddTime);
  b.timeBetweenTaps = file.InRange("timeBetweenTaps", kShortest, kLongEffect, b.timeBetweenTaps);
  b.soundGap = file.InRange("blowSoundGap", kShortest, kLongEffect, b.soundGap);
  b.animTimeScale = file.InRange("blowAnimTimeScale", 0.1f, 10.0f, b.animTimeScale);
  b.glowNormal = file.Pair("glowAlphaNormal", 0, 1, b.glowNormal);
  b.glowBonus = file.Pair("glowAlphaBonus", 0, 1, b.glowBonus);
  b.glowFadeTime = file.InRange("glowFadeTime", kShortest, kLongEffect, b.glowFadeTime);
  return b;
}

Colours ReadColours(const engine::DataFile& file, Colours c) {
  // Each colour may be left out; the others keep theirs.
  const auto colour = [&file](const char* field, engine::Color def) {
    return file.Has(field) ? file.Rgba(field, def) : def;
  };
  c.cookBar = colour("cookBar", c.cookBar);
  c.burnBar = colour("burnBar", c.burnBar);
  c.smoke = colour("smoke", c.smoke);
  return c;
}

}  // namespace

Ovens Read(const std::string& path, const std::string& name) {
  Ovens o;
  const engine::DataFile file = engine::DataFile::Load(path, name);
  if (!file.loaded()) return o;
  o.selector.activeOven = SetUp(file, o.selector.activeOven);
  o.selector.pizzaInOvenScale = file.Pair("pizzaInOvenScale", 0.1f, 1, o.selector.pizzaInOvenScale);
  o.oven = ReadOven(file, o.oven);
  if (file.Has("bellows")) o.bellows = ReadBellows(file.Object("bellows"), o.bellows);
  o.warning.fadeTime = file.InRange("warningFadeTime", kShortest, kLongEffect, o.warning.fadeTime);
  if (file.Has("colours")) o.colours = ReadColours(file.Object("colours"), o.colours);
  return o;
}

}  // namespace oven_data
