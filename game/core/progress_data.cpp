#include "game/core/progress_data.h"

#include "engine/data/data_file.h"
#include "engine/platform/content.h"

namespace progress_data {

namespace {
engine::DataFile Open(const char* name) { return engine::DataFile::Load(engine::Content::Path(name), name); }
}  // namespace

Progress ReadProgress() {
  Progress out;
  const engine::DataFile file = Open("data/progress.json");
  if (!file.loaded()) return out;
  out.initialMoney[0] = file.Float("initialMoney", out.initialMoney[0]);
  out.initialMoney[1] = file.Float("initialHearts", out.initialMoney[1]);
  std::vector<Vorozedo::ProgressVariables> vars;
  for (const engine::DataFile& entry : file.Objects("progressVariables")) {
    Vorozedo::ProgressVariables v;
    v.MinDaysToSetVariables = entry.Int("MinDaysToSetVariables", v.MinDaysToSetVariables);
    v.MinIngredients = entry.Int("MinIngredients", v.MinIngredients);
    v.MaxIngredients = entry.Int("MaxIngredients", v.MaxIngredients);
    vars.push_back(v);
  }
  if (!vars.empty()) out.progressVariables = std::move(vars);
  return out;
}

}  // namespace progress_data
