/*
 * Loads the clock's values over a ClockData that already holds the defaults, handing each default
 * to its read as the fallback. Single numbers fall back one by one, while the sky is taken whole
 * or not at all, since its keys have meaning only as an ordered list.
 */
#include "game/day/clock_data.h"

#include "engine/data/content.h"
#include "engine/data/data_file.h"

namespace clock_data {

namespace {

constexpr float kShortestDay = 10, kLongestDay = 3600;    // seconds
constexpr float kWindowWidth = 350, kWindowHeight = 130;  // the sky window, canvas units

// Gives back DEF on a missing list, a wrong count or a falling t, so what it returns from the file
// holds at least two keys in order, as the search in SkyAt needs.
std::vector<Vorozedo::ClockVisuals::SkyKey> ReadSky(const engine::DataFile& file,
                                                    const std::vector<Vorozedo::ClockVisuals::SkyKey>& def) {
  // A missing field is reported by Objects itself.
  if (!file.Has("sky")) return file.Objects("sky"), def;
  const std::vector<engine::DataFile> entries = file.Objects("sky");
  if (entries.size() < 2 || entries.size() > kMostKeys) {
    file.Complain("sky", "must hold 2 to " + std::to_string(kMostKeys) + " colours");
    return def;
  }
  std::vector<Vorozedo::ClockVisuals::SkyKey> keys;
  for (const engine::DataFile& entry : entries) {
    const float t = entry.InRange("t", 0.0f, 1.0f, 0.0f);
    // Equal t values pass and make a sudden change of colour. An entry whose t falls back to 0
    // after a later key fails here, so the whole sky returns to its default.
    if (!keys.empty() && t < keys.back().t) {
      file.Complain("sky", "must list its colours by rising t");
      return def;
    }
    keys.push_back({t, entry.Rgba("color", engine::Color::white())});
  }
  return keys;
}

}  // namespace

ClockData Read() { return ReadFile(engine::Content::Path("data/clock.json"), "data/clock.json"); }

ClockData ReadFile(const std::string& path, const std::string& name) {
  ClockData d;
  const engine::DataFile file = engine::DataFile::Load(path, name);
  // Without a file every value stays at its default.
  if (!file.loaded()) return d;
  d.clock.defaultDayTime = file.InRange("defaultDayTime", kShortestDay, kLongestDay, d.clock.defaultDayTime);
  d.clock.percDayIncreasePerLevel =
      file.InRange("percDayIncreasePerLevel", 1.0f, 1000.0f, d.clock.percDayIncreasePerLevel);
  d.visuals.sky = ReadSky(file, d.visuals.sky);
  // The two lists may differ in length, because each is spread over the day by itself. Heights may
  // be negative, which puts the sun below the window's bottom edge.
  d.visuals.sunX = file.Floats("sunX", 0, kWindowWidth, 2, kMostKeys, d.visuals.sunX);
  d.visuals.sunY = file.Floats("sunY", -kWindowHeight, kWindowHeight, 2, kMostKeys, d.visuals.sunY);
  return d;
}

}  // namespace clock_data
