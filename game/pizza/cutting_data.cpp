#include "game/pizza/cutting_data.h"

#include <cmath>

#include "engine/data/data_file.h"
#include "engine/platform/content.h"
#include "game/pizza/cut_input_controller.h"

namespace cutting_data {

using Vorozedo::CutInputController;

namespace {

constexpr const char* kPatternNames[kTypeCount] = {"cut4", "cut6", "cut8"};

// Why THRESHOLDS cannot serve a pattern of COUNT areas, or empty when they can: one start per
// area, ascending, less than a turn in all, and each line's two ends in opposite areas.
std::string ThresholdProblem(const std::vector<float>& thresholds, int count) {
  if (static_cast<int>(thresholds.size()) != count) return "needs " + std::to_string(count) + " angles";
  for (size_t i = 1; i < thresholds.size(); ++i)
    if (!(thresholds[i] > thresholds[i - 1])) return "must be ascending";
  if (thresholds.back() - thresholds.front() >= 360) return "must span less than a full turn";
  const std::vector<float> lines = LineAngles(thresholds);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int far = CutInputController::AreaOfAngle(thresholds, lines[i] + 180);
    if (far != static_cast<int>(i) + count / 2)
      return "puts the ends of line " + std::to_string(i) + " in areas that are not opposite";
  }
  return {};
}

}  // namespace

std::vector<float> LineAngles(const std::vector<float>& thresholds) {
  std::vector<float> angles;
  const size_t lines = thresholds.size() / 2;
  for (size_t i = 0; i < lines; ++i) angles.push_back((thresholds[i] + thresholds[i + 1]) / 2);
  return angles;
}

Cutting Read() { return ReadFile(engine::Content::Path("data/cutting.json"), "data/cutting.json"); }

Cutting ReadFile(const std::string& path, const std::string& name) {
  Cutting d;
  const engine::DataFile file = engine::DataFile::Load(path, name);
  if (!file.loaded()) return d;

  const engine::DataFile patterns = file.Object("thresholds");
  for (size_t t = 0; t < kTypeCount; ++t) {
    const std::vector<float> values = patterns.Floats(kPatternNames[t], d.thresholds[t]);
    const std::string problem = ThresholdProblem(values, CutInputController::cutAreaCount[t]);
    if (problem.empty())
      d.thresholds[t] = values;
    else
      file.Complain(std::string("thresholds.") + kPatternNames[t], problem);
  }

  const std::vector<float> radii = file.Floats("ellipseRadii", {d.ellipseRadii.x, d.ellipseRadii.y});
  if (radii.size() == 2 && radii[0] > 0 && radii[1] > 0)
    d.ellipseRadii = {radii[0], radii[1]};
  else
    file.Complain("ellipseRadii", "needs two positive numbers");

  const engine::DataFile colours = file.Object("colors");
  // Each colour may be left out; the others keep theirs.
  const auto colour = [&colours](const char* field, engine::Color def) {
    return colours.Has(field) ? colours.Rgba(field, def) : def;
  };
  d.ghostColor = colour("ghost", d.ghostColor);
  d.validColor = colour("valid", d.validColor);
  d.invalidColor = colour("invalid", d.invalidColor);

  const std::vector<float> curve = file.Floats("cutterCurve", d.cutterCurve);
  if (curve.size() >= 2 && curve.front() == 0 && curve.back() == 1)
    d.cutterCurve = curve;
  else
    file.Complain("cutterCurve", "needs at least two samples, from 0 to 1");
  return d;
}

}  // namespace cutting_data
