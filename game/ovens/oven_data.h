// The designer's oven values in content/data/ovens.json: which oven set-up the kitchen has,
// baking and burning times, the bellows' blow rules and the colours of bars, smoke and glow.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/core/game_types.h"

namespace oven_data {

struct Blows {
  // Baking time added by a normal and by a bonus blow, seconds.
  float addTime1 = 0.15f;
  float addTime2 = 0.3f;
  // A blow is a bonus blow when it and this many taps before it fall within timeBetweenTaps.
  int tapsToUpgradeAddTime = 10;
  float timeBetweenTaps = 1;
  float soundGap = 0.25f;
  float animTimeScale = 1;
  // Glow alpha at rest and after a normal blow; at rest and after a bonus blow.
  engine::Vector2 glowNormal{0.15f, 0.55f};
  engine::Vector2 glowBonus{0.15f, 1.0f};
  float glowFadeTime = 2;
};

struct Ovens {
  Vorozedo::OvenType activeOven = Vorozedo::OvenType::stone;
  // One baking time per level of the oven-duration upgrade (levels 0 to 9).
  std::vector<float> timeToCookWithLevels{8, 7.5f, 7, 6.5f, 6, 5.5f, 5, 4.5f, 4, 3.5f};
  float timeToBurn = 20;
  float timeToStartBurning = 5;
  float showAlarmPerc = 0.7f;
  float hideAlarmPerc = 0.5f;
  Blows blows;
  engine::Vector2 pizzaInOvenScale{0.7f, 0.7f};
  float warningFadeTime = 0.25f;
  engine::Color cookBar = engine::Color::FromRGB(0x8CC63F);
  engine::Color burnBar = engine::Color::FromRGB(0xE0452B);
  engine::Color smoke = engine::Color::FromRGB(0x6B5A50);
  engine::Color glow = engine::Color::FromRGB(0xFFB347);
};

// data/ovens.json, checked; each missing or bad value gets one error line and its default.
Ovens Read();
Ovens ReadFile(const std::string& path, const std::string& name);

}  // namespace oven_data
