#include "game/pizza/dough_data.h"

#include <sstream>

#include "engine/data/data_file.h"
#include "engine/platform/content.h"
#include "game/pizza/dough_movement_data.h"

namespace dough_data {

using Vorozedo::DoughMovements;

namespace {

constexpr int kMoves = static_cast<int>(DoughMovements::Count);

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

engine::Vector2 Pair(const engine::DataFile& file, const char* field, engine::Vector2 def) {
  const std::vector<float> v = file.Floats(field, {def.x, def.y});
  if (v.size() == 2) return {v[0], v[1]};
  file.Complain(field, "needs two numbers");
  return def;
}

bool ParseMovement(const std::string& name, DoughMovements& out) {
  for (int m = 0; m < kMoves; ++m)
    if (name == Vorozedo::DoughMovementName(static_cast<DoughMovements>(m))) {
      out = static_cast<DoughMovements>(m);
      return true;
    }
  return false;
}

}  // namespace

Dough Read() { return ReadFile(engine::Content::Path("data/dough.json"), "data/dough.json"); }

Dough ReadFile(const std::string& path, const std::string& name) {
  Dough d;
  const engine::DataFile file = engine::DataFile::Load(path, name);
  if (!file.loaded()) return d;
  d.startPosition = file.Float("startPosition", d.startPosition);
  d.maxCookingAlpha = file.Float("maxCookingAlpha", d.maxCookingAlpha);
  const std::vector<float> waypoints = file.Floats("strokeWaypoints", d.strokeWaypoints);
  if (waypoints.empty())
    file.Complain("strokeWaypoints", "is empty");
  else
    d.strokeWaypoints = waypoints;
  d.strokeRadius = file.Float("strokeRadius", d.strokeRadius);
  const int sectors = file.Int("circleSectors", d.circleSectors);
  if (sectors < 1)
    file.Complain("circleSectors", "must be at least 1");
  else
    d.circleSectors = sectors;
  d.circleDeadZone = file.Float("circleDeadZone", d.circleDeadZone);
  d.randomizeSequence = file.Bool("randomizeSequence", d.randomizeSequence);

  std::vector<DoughMovements> sequence;
  bool sequenceOk = true;
  for (const std::string& word : Words(file.String("fixedSequence", ""))) {
    DoughMovements m{};
    sequenceOk = sequenceOk && ParseMovement(word, m);
    sequence.push_back(m);
  }
  if (!sequenceOk || sequence.empty() || sequence.size() > 10) {
    if (file.Has("fixedSequence"))
      file.Complain("fixedSequence", "needs 1 to 10 of up, down, left, right, cwCircle, ccwCircle");
  } else {
    d.fixedSequence = std::move(sequence);
  }

  d.dragMaxDistance = file.Float("dragMaxDistance", d.dragMaxDistance);
  d.dragRate = file.Float("dragRate", d.dragRate);
  d.returnRate = file.Float("returnRate", d.returnRate);
  d.tapScale = Pair(file, "tapScale", d.tapScale);
  d.timeBetweenMovements = file.Float("timeBetweenMovements", d.timeBetweenMovements);
  d.successPitchRange = Pair(file, "successPitchRange", d.successPitchRange);
  const std::vector<std::string> pictures = Words(file.String("pictures", ""));
  if (!pictures.empty()) d.pictures = pictures;
  d.finishedPicture = file.String("finishedPicture", d.finishedPicture);

  const engine::DataFile arrows = file.Object("arrows");
  for (int m = 0; m < kMoves; ++m)
    d.arrows[static_cast<size_t>(m)] =
        arrows.String(Vorozedo::DoughMovementName(static_cast<DoughMovements>(m)), d.arrows[static_cast<size_t>(m)]);

  const engine::DataFile ribbon = file.Object("ribbon");
  Ribbon& r = d.ribbon;
  r.fillColor = ribbon.Rgba("fillColor", r.fillColor);
  r.prevColor = ribbon.Rgba("prevColor", r.prevColor);
  r.nextColor = ribbon.Rgba("nextColor", r.nextColor);
  r.animDuration = ribbon.Float("animDuration", r.animDuration);
  r.angleBetweenArrows = ribbon.Float("angleBetweenArrows", r.angleBetweenArrows);
  r.radius = ribbon.Float("radius", r.radius);
  r.currentSize = ribbon.Float("currentSize", r.currentSize);
  r.sideSize = ribbon.Float("sideSize", r.sideSize);
  return d;
}

}  // namespace dough_data
