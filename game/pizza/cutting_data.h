// The designer's values of the cutting station (content/data/cutting.json), read once and
// checked; every field has its built-in default.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/core/game_types.h"

namespace cutting_data {

constexpr size_t kTypeCount = static_cast<size_t>(Vorozedo::CutType::Count);

struct Cutting {
  // Per cut pattern (cut4, cut6, cut8): the start angle of each rim area in degrees, ascending.
  // Line i runs through the middle of area i and of its opposite area.
  std::array<std::vector<float>, kTypeCount> thresholds{
      std::vector<float>{45, 135, 225, 315}, std::vector<float>{60, 120, 180, 240, 300, 360},
      std::vector<float>{67.5f, 112.5f, 157.5f, 202.5f, 247.5f, 292.5f, 337.5f, 382.5f}};
  // The pizza's outline, in the pizza's own units.
  engine::Vector2 ellipseRadii{2.9f, 2.9f};
  engine::Color ghostColor = engine::Color::FromRGBA(0xFFF6E6A0);
  engine::Color validColor = engine::Color::FromRGBA(0x8FD65AF0);
  engine::Color invalidColor = engine::Color::FromRGBA(0xF0553CF0);
  // The cutter's travel along the swipe: eased progress sampled at even steps from 0 to 1.
  std::vector<float> cutterCurve{0, 0.04f, 0.14f, 0.32f, 0.56f, 0.78f, 0.92f, 0.98f, 1};
};

// data/cutting.json.
Cutting Read();
// The same from a file at PATH, named NAME in messages.
Cutting ReadFile(const std::string& path, const std::string& name);

// The angle in degrees of each line of a pattern with these area thresholds.
std::vector<float> LineAngles(const std::vector<float>& thresholds);

}  // namespace cutting_data
