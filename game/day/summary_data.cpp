/*
 * Starts from the defaults built into Settings and overwrites them field by field, handing each
 * current default to the range check as its fallback. Read only supplies the usual path, and
 * ReadFile does the work for whatever path it is given. A file that does not load gives back the
 * untouched defaults, so the caller has a complete set of values either way.
 */
#include "game/day/summary_data.h"

#include "engine/data/content.h"
#include "engine/data/data_file.h"

namespace summary_data {

namespace {
constexpr float kMostBonus = 100000;
constexpr int kMostDays = 10000;
constexpr float kLongest = 10;  // seconds of any one step of the panel
}  // namespace

Vorozedo::DayGlosary::Settings Read() {
  return ReadFile(engine::Content::Path("data/summary.json"), "data/summary.json");
}

Vorozedo::DayGlosary::Settings ReadFile(const std::string& path, const std::string& name) {
  Vorozedo::DayGlosary::Settings d;
  const engine::DataFile file = engine::DataFile::Load(path, name);
  if (!file.loaded()) return d;
  d.rewardMoney1 = file.InRange("rewardMoney1", 0.0f, kMostBonus, d.rewardMoney1);
  d.rewardMoney2 = file.InRange("rewardMoney2", 0.0f, kMostBonus, d.rewardMoney2);
  d.rewardMoney3 = file.InRange("rewardMoney3", 0.0f, kMostBonus, d.rewardMoney3);
  // The two day counts are judged as a pair, so they wait in locals until compared. A file with 5
  // for the second tier and 3 for the third keeps both defaults rather than mixing one new value
  // with one old. Equal counts pass.
  const int days2 = file.InRange("daysReward2", 1, kMostDays, d.daysReward2);
  const int days3 = file.InRange("daysReward3", 1, kMostDays, d.daysReward3);
  if (days2 <= days3) {
    d.daysReward2 = days2;
    d.daysReward3 = days3;
  } else {
    file.Complain("daysReward3", "must not come before daysReward2");
  }
  d.timeToLeaveWithRewarded = file.InRange("timeToLeaveWithRewarded", 0.0f, kLongest, d.timeToLeaveWithRewarded);
  // Durations start at 0.01 so that no tween here gets a zero length, while the plain delays may
  // be 0.
  d.inScreenDuration = file.InRange("inScreenDuration", 0.01f, kLongest, d.inScreenDuration);
  d.elementScaleUpDelay = file.InRange("elementScaleUpDelay", 0.0f, kLongest, d.elementScaleUpDelay);
  d.elementScaleUpDuration = file.InRange("elementScaleUpDuration", 0.01f, kLongest, d.elementScaleUpDuration);
  d.delayBetweenElements = file.InRange("delayBetweenElements", 0.0f, kLongest, d.delayBetweenElements);
  d.moneyFrameAppearDelay = file.InRange("moneyFrameAppearDelay", 0.0f, kLongest, d.moneyFrameAppearDelay);
  d.buttonAppearDelay = file.InRange("buttonAppearDelay", 0.0f, kLongest, d.buttonAppearDelay);
  return d;
}

}  // namespace summary_data
