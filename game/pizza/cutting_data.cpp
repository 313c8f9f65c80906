#include "game/pizza/cutting_data.h"

#include "engine/data/content.h"
#include "engine/data/data_file.h"

namespace cutting_data {

using Vorozedo::CutInputController;

namespace {

constexpr const char* kPatternNames[CutInputController::kTypeCount] = {"cut4", "cut6", "cut8"};
// A pattern's area starts, in degrees: the last area may run on past a full turn.
constexpr float kLowestAngle = -360, kHighestAngle = 720;
// The outline's radii, in the pizza's units: the pizza is drawn about 2.9 round, and a swipe
// must start outside it on the catch square 11 across.
constexpr float kSmallestRadius = 0.1f, kLargestRadius = 5;
// Samples of the cutter's travel.
constexpr size_t kMinCurveSamples = 2, kMaxCurveSamples = 256;

// Why THRESHOLDS cannot serve a pattern of their count of areas, or empty when they can:
// ascending, less than a turn in all, and each line's two ends in opposite areas.
std::string ThresholdProblem(const std::vector<float>& thresholds) {
  const int count = static_cast<int>(thresholds.size());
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

CutInputController::Settings Read() {
  return ReadFile(engine::Content::Path("data/cutting.json"), "data/cutting.json");
}

CutInputController::Settings ReadFile(const std::string& path, const std::string& name) {
  CutInputController::Settings d;
  const engine::DataFile file = engine::DataFile::Load(path, name);
  if (!file.loaded()) return d;

  const engine::DataFile patterns = file.Object("thresholds");
  for (size_t t = 0; t < d.thresholds.size(); ++t) {
    const size_t count = static_cast<size_t>(CutInputController::cutAreaCount[t]);
    const std::vector<float> values =
        patterns.Floats(kPatternNames[t], kLowestAngle, kHighestAngle, count, count, d.thresholds[t]);
    const std::string problem = ThresholdProblem(values);
    if (problem.empty())
      d.thresholds[t] = values;
    else
      patterns.Complain(kPatternNames[t], problem);
  }

  d.ellipseRadii = file.Pair("ellipseRadii", kSmallestRadius, kLargestRadius, d.ellipseRadii);

  const engine::DataFile colours = file.Object("colors");
  // Each colour may be left out; the others keep theirs.
  const auto colour = [&colours](const char* field, engine::Color def) {
    return colours.Has(field) ? colours.Rgba(field, def) : def;
  };
  d.ghostColor = colour("ghost", d.ghostColor);
  d.validColor = colour("valid", d.validColor);
  d.invalidColor = colour("invalid", d.invalidColor);

  const std::vector<float> curve = file.Floats("cutterCurve", 0, 1, kMinCurveSamples, kMaxCurveSamples, d.cutterCurve);
  if (curve.front() == 0 && curve.back() == 1)
    d.cutterCurve = curve;
  else
    file.Complain("cutterCurve", "must run from 0 to 1");
  return d;
}

}  // namespace cutting_data
