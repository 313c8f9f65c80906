#include "game/core/progress_data.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/content.h"
#include "engine/data/data_file.h"

namespace progress_data {

using Settings = Vorozedo::ProgressManager::Settings;

namespace {

// The steps of FILE, or none (after one error line) when they are too many or out of order.
std::vector<Vorozedo::ProgressVariables> ReadSteps(const engine::DataFile& file) {
  const std::vector<engine::DataFile> entries = file.Objects("progressVariables");
  if (entries.size() > kMaxProgressSteps) {
    file.Complain("progressVariables", "lists more than " + std::to_string(kMaxProgressSteps) + " steps");
    return {};
  }
  std::vector<Vorozedo::ProgressVariables> steps;
  for (const engine::DataFile& entry : entries) {
    Vorozedo::ProgressVariables v;
    v.MinDaysToSetVariables = entry.AtLeast("MinDaysToSetVariables", 0, v.MinDaysToSetVariables);
    v.MinIngredients = entry.InRange("MinIngredients", 0, kMaxOrderIngredients, v.MinIngredients);
    v.MaxIngredients = entry.InRange("MaxIngredients", v.MinIngredients, kMaxOrderIngredients,
                                     std::max(v.MaxIngredients, v.MinIngredients));
    steps.push_back(v);
  }
  const bool fromDayZero = steps.empty() || steps.front().MinDaysToSetVariables == 0;
  bool rising = true;
  for (size_t i = 1; i < steps.size(); ++i)
    rising = rising && steps[i - 1].MinDaysToSetVariables < steps[i].MinDaysToSetVariables;
  if (!fromDayZero || !rising) {
    file.Complain("progressVariables", "must start at day 0 and rise step by step");
    return {};
  }
  return steps;
}

}  // namespace

Settings ReadProgressFile(const std::string& path, const std::string& name) {
  Settings out;
  const engine::DataFile file = engine::DataFile::Load(path, name);
  if (!file.loaded()) return out;
  out.initialMoney[0] = file.AtLeast("initialMoney", 0.0f, out.initialMoney[0]);
  out.initialMoney[1] = file.AtLeast("initialHearts", 0.0f, out.initialMoney[1]);
  std::vector<Vorozedo::ProgressVariables> steps = ReadSteps(file);
  if (!steps.empty()) out.progressVariables = std::move(steps);
  return out;
}

Settings ReadProgress() { return ReadProgressFile(engine::Content::Path("data/progress.json"), "data/progress.json"); }

}  // namespace progress_data
