/*
 * Reads the money values over a default MoneyData, first checking each field alone and then the
 * ones that only make sense together. Ranges must run upwards, a note must be worth at least a
 * coin, and a pile must have room for at least one picture. When such a joint check fails, the
 * fields involved return to their defaults together, so no half-accepted pair reaches the game.
 */
#include "game/economy/money_data.h"

#include "engine/data/content.h"
#include "engine/data/data_file.h"

namespace money_data {

namespace {

// The counter screen is 15 units wide and under 30 tall.
constexpr float kHalfWidth = 7.5f, kHalfHeight = 15;
constexpr float kMostMoney = 1000;  // a note or a coin
constexpr float kLongest = 10;      // seconds of any one motion
constexpr float kHighest = 30;      // world units of a drop or a bob

// A (least, most) range.
engine::Vector2 Range(const engine::DataFile& file, std::string_view field, float hi, engine::Vector2 def) {
  // Both ends are limited to 0 to hi first, and their order is tested afterwards. A pair of 3 and
  // 1 gives the default, while 2 and 2 passes and makes a fixed value.
  const engine::Vector2 range = file.Pair(field, 0.0f, hi, def);
  if (range.x <= range.y) return range;
  file.Complain(field, "must not start above its end");
  return def;
}

// For an absent list, Objects is called just for its error message and its result is thrown away.
// Returning there keeps the count complaint from being added to it.
std::vector<engine::Vector2> ReadPlaces(const engine::DataFile& file, const std::vector<engine::Vector2>& def) {
  // A missing field is reported by Objects itself.
  if (!file.Has("places")) return file.Objects("places"), def;
  const std::vector<engine::DataFile> entries = file.Objects("places");
  // No entries, or 9 of them, rejects the whole list in favour of the default places.
  if (entries.empty() || entries.size() > static_cast<size_t>(kMostPlaces)) {
    file.Complain("places", "must hold 1 to " + std::to_string(kMostPlaces) + " places");
    return def;
  }
  // A bad coordinate costs only itself: an entry with x of 9 lands at x 0 and keeps its y.
  std::vector<engine::Vector2> places;
  for (const engine::DataFile& entry : entries)
    places.push_back(
        {entry.InRange("x", -kHalfWidth, kHalfWidth, 0.0f), entry.InRange("y", -kHalfHeight, kHalfHeight, 0.0f)});
  return places;
}

}  // namespace

MoneyData Read() { return ReadFile(engine::Content::Path("data/money.json"), "data/money.json"); }

MoneyData ReadFile(const std::string& path, const std::string& name) {
  MoneyData d;
  const engine::DataFile file = engine::DataFile::Load(path, name);
  if (!file.loaded()) return d;
  d.places = ReadPlaces(file, d.places);
  d.notesPerPile = file.InRange("notesPerPile", 0, kMostNotes, d.notesPerPile);
  d.coinsPerPile = file.InRange("coinsPerPile", 0, kMostCoins, d.coinsPerPile);
  // Either count may be 0, but not both, since such a pile could show no money. Neither can be
  // negative here, so a zero sum means both are zero.
  if (d.notesPerPile + d.coinsPerPile == 0) {
    file.Complain("coinsPerPile", "leaves a pile with no room at all");
    // A fresh MoneyData supplies the defaults because those in d have already been overwritten.
    d.notesPerPile = MoneyData{}.notesPerPile;
    d.coinsPerPile = MoneyData{}.coinsPerPile;
  }
  d.textPool = file.InRange("textPool", 1, kMostTexts, d.textPool);

  d.spawner.amountPortions = file.InRange("amountPortions", 1, kMostPortions, d.spawner.amountPortions);

  Vorozedo::MoneyPile::Settings& p = d.pile;
  // Held in locals until compared, so a note of 1 with a coin of 5 changes neither default.
  // MoneyPile::Add fills with notes first and gives the remainder to coins, which relies on this
  // order.
  const float noteValue = file.InRange("noteValue", 0.01f, kMostMoney, p.billValue);
  const float coinValue = file.InRange("coinValue", 0.01f, kMostMoney, p.coinValue);
  if (noteValue >= coinValue) {
    p.billValue = noteValue;
    p.coinValue = coinValue;
  } else {
    file.Complain("noteValue", "must be at least the coin's value");
  }
  p.fallHeight = file.InRange("fallHeight", 0.0f, kHighest, p.fallHeight);
  p.fallTime = file.InRange("fallTime", 0.01f, kLongest, p.fallTime);
  p.dropStep = file.InRange("dropStep", 0.0f, kLongest, p.dropStep);
  // The limit of 24 is the most pictures one pile can hold, 8 notes and 16 coins.
  p.takeSpriteAmount = file.InRange("takeSpriteAmount", 1, kMostNotes + kMostCoins, p.takeSpriteAmount);
  p.jumpTimeRange = Range(file, "jumpTimeRange", kLongest, p.jumpTimeRange);
  p.jumpTime = file.InRange("jumpTime", 0.01f, kLongest, p.jumpTime);
  p.jumpHeightRange = Range(file, "jumpHeightRange", kHighest, p.jumpHeightRange);
  // Capped at 1 because the pile subtracts this value from a stack's height scale as it squashes.
  p.jumpScaleRange = Range(file, "jumpScaleRange", 1.0f, p.jumpScaleRange);

  // Negative values are accepted here, unlike for the drop and hop heights.
  d.text.yDistance = file.InRange("textRise", -kHighest, kHighest, d.text.yDistance);
  d.text.duration = file.InRange("textDuration", 0.01f, kLongest, d.text.duration);
  return d;
}

}  // namespace money_data
