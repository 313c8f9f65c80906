/*
 * Fills one Leveling from one file: the top-level fields go into its levels part and the nested
 * "gift" object into its gift part. Both parts begin with their built-in defaults, which serve as
 * the fallback of each read and as the whole result when the file does not load. The local
 * references l and g point into the returned value, so writing through them is enough.
 */
#include "game/economy/leveling_data.h"

#include <cmath>
#include <vector>

#include "engine/data/content.h"
#include "engine/data/data_file.h"
#include "game/customers/designer_ease.h"

namespace leveling_data {

namespace {

constexpr int kMostLevels = 200;
constexpr float kMostXP = 100000;
// A review's experience either way, and the largest money gift.
constexpr int kMostReviewXP = 1000;
constexpr int kDearestGift = 1000000;
// The lower bound keeps durations, and the gift's scale, above zero.
constexpr float kShortest = 0.01f, kLongest = 10;
constexpr float kLargestScale = 4;

// The file reader deals in floats and the table in whole numbers, so the defaults are converted to
// floats to serve as the fallback and the result is converted back. Floats of this size hold whole
// numbers exactly, so the defaults survive the round trip.
std::vector<int> ReadXPTable(const engine::DataFile& file, const std::vector<int>& def) {
  const std::vector<float> shipped(def.begin(), def.end());
  const std::vector<float> read = file.Floats("levelsXPNeeded", 1, kMostXP, 1, kMostLevels, shipped);
  std::vector<int> table;
  // Rounding takes the nearest whole number, so 99.6 becomes 100 where a plain cast would give 99.
  // Entries of at least 1 stay at least 1.
  for (float xp : read) table.push_back(static_cast<int>(std::lround(xp)));
  return table;
}

}  // namespace

Leveling Read() { return ReadFile(engine::Content::Path("data/leveling.json"), "data/leveling.json"); }

Leveling ReadFile(const std::string& path, const std::string& name) {
  Leveling r;
  const engine::DataFile file = engine::DataFile::Load(path, name);
  if (!file.loaded()) return r;
  Vorozedo::LevelingManager::Settings& l = r.levels;
  l._levelsXPNeeded = ReadXPTable(file, l._levelsXPNeeded);
  l._moneyRewardAmount = file.InRange("moneyRewardAmount", 0, kDearestGift, l._moneyRewardAmount);
  l._xpPerReviewStar = file.InRange("xpPerReviewStar", 0, kMostReviewXP, l._xpPerReviewStar);
  // The two lowest ratings may take experience away, so their range runs from -1000 to 1000, while
  // the amount per star above cannot be negative.
  l._xp2StarReview = file.InRange("xp2StarReview", -kMostReviewXP, kMostReviewXP, l._xp2StarReview);
  l._xp1StarReview = file.InRange("xp1StarReview", -kMostReviewXP, kMostReviewXP, l._xp1StarReview);
  l._appearDuration = file.InRange("appearDuration", kShortest, kLongest, l._appearDuration);
  l._appearEase = Vorozedo::ReadEase(file, "appearEase", l._appearEase);
  l._didntLevelUpDelay = file.InRange("didntLevelUpDelay", kShortest, kLongest, l._didntLevelUpDelay);
  l._scaleBarDuration = file.InRange("scaleBarDuration", kShortest, kLongest, l._scaleBarDuration);
  l._scaleBarEase = Vorozedo::ReadEase(file, "scaleBarEase", l._scaleBarEase);

  const engine::DataFile gift = file.Object("gift");
  Vorozedo::LevelUpGift::Settings& g = r.gift;
  g._polaroidRewardTint = gift.Rgba("polaroidRewardTint", g._polaroidRewardTint);
  g._fadeInDuration = gift.InRange("fadeInDuration", kShortest, kLongest, g._fadeInDuration);
  g._toCenterDuration = gift.InRange("toCenterDuration", kShortest, kLongest, g._toCenterDuration);
  g._toCenterEase = Vorozedo::ReadEase(gift, "toCenterEase", g._toCenterEase);
  // This is a scale and not a time, hence its own upper bound of 4 in place of the 10 seconds used
  // around it.
  g._centerScale = gift.InRange("centerScale", kShortest, kLargestScale, g._centerScale);
  g._animationDuration = gift.InRange("animationDuration", kShortest, kLongest, g._animationDuration);
  return r;
}

}  // namespace leveling_data
