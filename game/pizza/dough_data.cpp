#include "game/pizza/dough_data.h"

#include <sstream>

#include "engine/data/content.h"
#include "engine/data/data_file.h"
#include "game/pizza/dough_movement_data.h"

namespace dough_data {

using engine::DataFile;
using Vorozedo::DoughMovements;

namespace {

constexpr int kMoves = Vorozedo::DoughInputController::kMovementCount;
// World units: half the screen's width, as far from the dough's centre as a touch can be.
constexpr float kReach = 7.5f;
constexpr size_t kMostWaypoints = 16;
constexpr int kMostSectors = 64;
constexpr size_t kMostMoves = Vorozedo::DoughInputController::MAX_SEQUENCE_LENGTH;
// Canvas units: the canvas's height.
constexpr float kCanvas = 1920;

bool ParseMovement(const std::string& name, DoughMovements& out) {
  for (int m = 0; m < kMoves; ++m)
    if (name == Vorozedo::DoughMovementName(static_cast<DoughMovements>(m))) {
      out = static_cast<DoughMovements>(m);
      return true;
    }
  return false;
}

// Written as one text of move names apart: "down up cwCircle".
std::vector<DoughMovements> Sequence(const DataFile& file, const std::vector<DoughMovements>& def) {
  std::string shipped;
  for (DoughMovements m : def) shipped += (shipped.empty() ? "" : " ") + std::string(Vorozedo::DoughMovementName(m));
  std::istringstream words(file.String("fixedSequence", shipped));
  std::vector<DoughMovements> sequence;
  bool known = true;
  for (std::string word; words >> word;) {
    DoughMovements m{};
    known = known && ParseMovement(word, m);
    sequence.push_back(m);
  }
  if (known && !sequence.empty() && sequence.size() <= kMostMoves) return sequence;
  file.Complain("fixedSequence",
                "needs 1 to " + std::to_string(kMostMoves) + " of up, down, left, right, cwCircle, ccwCircle",
                "'" + shipped + "'");
  return def;
}

Vorozedo::DoughInputController::Settings ReadInput(const DataFile& file) {
  Vorozedo::DoughInputController::Settings s;
  s.strokeWaypoints = file.Floats("strokeWaypoints", -kReach, kReach, 1, kMostWaypoints, s.strokeWaypoints);
  s.strokeRadius = file.InRange("strokeRadius", 0.01f, kReach, s.strokeRadius);
  s.strokeStartRadius = file.InRange("strokeStartRadius", 0.1f, kReach, s.strokeStartRadius);
  s.touchRadius = file.InRange("touchRadius", 0.5f, kReach, s.touchRadius);
  s.circleSectors = file.InRange("circleSectors", 1, kMostSectors, s.circleSectors);
  s.circleDeadZone = file.InRange("circleDeadZone", 0.0f, kReach, s.circleDeadZone);
  s.randomizeSequence = file.Bool("randomizeSequence", s.randomizeSequence);
  s.fixedSequence = Sequence(file, s.fixedSequence);
  s.dragMaxDistance = file.InRange("dragMaxDistance", 0.0f, kReach, s.dragMaxDistance);
  s.dragRate = file.InRange("dragRate", 0.0f, 1.0f, s.dragRate);
  s.returnRate = file.InRange("returnRate", 0.0f, 1.0f, s.returnRate);
  s.tapScale = file.Pair("tapScale", 0.1f, 2.0f, s.tapScale);
  s.timeBetweenMovements = file.Positive("timeBetweenMovements", s.timeBetweenMovements);
  s.successPitchRange = file.Pair("successPitchRange", 0.1f, 4.0f, s.successPitchRange);
  return s;
}

Vorozedo::DoughArrowRibbon::Settings ReadRibbon(const DataFile& file) {
  Vorozedo::DoughArrowRibbon::Settings r;
  r.fillColor = file.Rgba("fillColor", r.fillColor);
  r.prevColor = file.Rgba("prevColor", r.prevColor);
  r.nextColor = file.Rgba("nextColor", r.nextColor);
  r.animDuration = file.Positive("animDuration", r.animDuration);
  r.angleBetweenArrows = file.InRange("angleBetweenArrows", 0.0f, 90.0f, r.angleBetweenArrows);
  r.radius = file.InRange("radius", 0.0f, kCanvas, r.radius);
  r.currentSize = file.InRange("currentSize", 1.0f, kCanvas, r.currentSize);
  r.sideSize = file.InRange("sideSize", 1.0f, kCanvas, r.sideSize);
  return r;
}

Vorozedo::DoughStartTarget::Settings ReadStartTarget(const DataFile& file) {
  Vorozedo::DoughStartTarget::Settings t;
  t.pulseSeconds = file.InRange("pulseSeconds", 0.05f, 10.0f, t.pulseSeconds);
  t.pulseScale = file.InRange("pulseScale", 0.5f, 3.0f, t.pulseScale);
  t.shakeDistance = file.InRange("shakeDistance", 0.0f, 2.0f, t.shakeDistance);
  t.shakeSeconds = file.InRange("shakeSeconds", 0.01f, 5.0f, t.shakeSeconds);
  t.dotSize = file.InRange("dotSize", 0.1f, kReach, t.dotSize);
  return t;
}

}  // namespace

Dough Read() { return ReadFile(engine::Content::Path("data/dough.json"), "data/dough.json"); }

Dough ReadFile(const std::string& path, const std::string& name) {
  Dough d;
  const DataFile file = DataFile::Load(path, name);
  if (!file.loaded()) return d;
  d.input = ReadInput(file);
  const DataFile arrows = file.Object("arrows");
  for (int m = 0; m < kMoves; ++m) {
    std::string& arrow = d.arrows[static_cast<size_t>(m)];
    arrow = arrows.String(Vorozedo::DoughMovementName(static_cast<DoughMovements>(m)), arrow);
  }
  d.ribbon = ReadRibbon(file.Object("ribbon"));
  d.startTarget = ReadStartTarget(file.Object("startTarget"));
  return d;
}

}  // namespace dough_data
