// The designer's oven values in content/data/ovens.json: which oven set-up the kitchen has,
// baking and burning times, the bellows' blow rules, the warning's fade and the colours of
// bars and smoke. Each value's default sits in the settings struct of the component it tunes.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "game/ovens/oven.h"
#include "game/ovens/oven_selector.h"
#include "game/ovens/oven_warning.h"
#include "game/ovens/stone_oven.h"

namespace oven_data {

// Tints the oven wall's builder gives its art.
struct Colours {
  engine::Color cookBar = engine::Color::FromRGB(0x8CC63F);
  engine::Color burnBar = engine::Color::FromRGB(0xE0452B);
  engine::Color smoke = engine::Color::FromRGB(0x6B5A50);
};

struct Ovens {
  Vorozedo::OvenSelectorSettings selector;
  Vorozedo::OvenSettings oven;
  Vorozedo::BellowsSettings bellows;
  Vorozedo::OvenWarningSettings warning;
  Colours colours;
};

// The file's name under content/, as messages give it.
inline constexpr const char* kFile = "data/ovens.json";

// The file at PATH, named NAME in messages, checked: each missing or bad value gets one error
// line and its default.
Ovens Read(const std::string& path, const std::string& name = kFile);

}  // namespace oven_data
