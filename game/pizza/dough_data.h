// The designer's values of the dough station and the pizza (content/data/dough.json), read
// once and checked; every field has its built-in default.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/core/game_types.h"

namespace dough_data {

struct Ribbon {
  engine::Color fillColor = engine::Color::FromRGBA(0xE2553BFF);
  engine::Color prevColor = engine::Color::FromRGBA(0xFFFAF070);
  engine::Color nextColor = engine::Color::FromRGBA(0xFFFAF0C0);
  float animDuration = 0.35f;
  float angleBetweenArrows = 24;
  // Canvas units: the arc's radius round the dough centre and the arrows' sizes.
  float radius = 430;
  float currentSize = 170;
  float sideSize = 115;
};

struct Dough {
  float startPosition = -4;
  float maxCookingAlpha = 0.7f;
  // Along the stroke's direction from the dough centre, in world units, in order.
  std::vector<float> strokeWaypoints{-2.2f, -1.1f, 0, 1.1f, 2.2f};
  float strokeRadius = 0.9f;
  int circleSectors = 8;
  float circleDeadZone = 1.0f;
  bool randomizeSequence = true;
  std::vector<Vorozedo::DoughMovements> fixedSequence{
      Vorozedo::DoughMovements::down, Vorozedo::DoughMovements::up,       Vorozedo::DoughMovements::right,
      Vorozedo::DoughMovements::left, Vorozedo::DoughMovements::cwCircle, Vorozedo::DoughMovements::ccwCircle};
  float dragMaxDistance = 0.35f;
  float dragRate = 0.25f;
  float returnRate = 0.15f;
  engine::Vector2 tapScale{0.94f, 0.94f};
  float timeBetweenMovements = 0.3f;
  engine::Vector2 successPitchRange{0.8f, 1.6f};
  // Art names under art/, without the extension.
  std::vector<std::string> pictures{"dough_ball", "dough_flat_1", "dough_flat_2", "dough_flat_3"};
  std::string finishedPicture = "pizza_base";
  std::array<std::string, static_cast<size_t>(Vorozedo::DoughMovements::Count)> arrows{
      "dough_arrow_up",    "dough_arrow_down", "dough_arrow_left",
      "dough_arrow_right", "dough_arrow_cw",   "dough_arrow_ccw"};
  Ribbon ribbon;
};

// data/dough.json.
Dough Read();
// The same from a file at PATH, named NAME in messages.
Dough ReadFile(const std::string& path, const std::string& name);

}  // namespace dough_data
