#include "game/tutorial/tutorial_data.h"

#include "engine/data/data_file.h"

namespace tutorial_data {

namespace {

// A tutorial day under ten seconds or over an hour, or a demonstrated gesture over ten
// seconds or longer than the screen is wide, is a typo.
constexpr float kShortest = 0.05f, kLongGesture = 10, kShortDay = 10, kLongDay = 3600, kWidest = 10;

}  // namespace

Vorozedo::TutorialManager::Settings Read(const std::string& path, const std::string& name) {
  Vorozedo::TutorialManager::Settings s;
  const engine::DataFile file = engine::DataFile::Load(path, name);
  if (!file.loaded()) return s;
  s._tutorialDayTime = file.InRange("tutorialDayTime", kShortDay, kLongDay, s._tutorialDayTime);
  s._flechaAnimDuration = file.InRange("doughStrokeTime", kShortest, kLongGesture, s._flechaAnimDuration);
  s._flechaAnimMoveDist = file.InRange("doughStrokeLength", kShortest, kWidest, s._flechaAnimMoveDist);
  s._cutTime = file.InRange("cutTime", kShortest, kLongGesture, s._cutTime);
  s._inTime = file.InRange("ovenVeilInTime", kShortest, kLongGesture, s._inTime);
  s._outTime = file.InRange("ovenVeilOutTime", kShortest, kLongGesture, s._outTime);
  s._ovenBurnTime = file.InRange("ovenBurnVeilTime", kShortest, kShortDay, s._ovenBurnTime);
  return s;
}

}  // namespace tutorial_data
