/*
 * Reads the card and spawner settings from one data file into a single Reviews value. The result
 * starts with the defaults of the settings structs, and each read passes the current value as its
 * fallback. The limits here bound what the file may ask for.
 */
#include "game/customers/reviews_data.h"

#include "engine/data/content.h"
#include "engine/data/data_file.h"
#include "game/customers/designer_ease.h"

namespace reviews_data {

namespace {

// Seconds of a card's flight and of the pauses, and canvas units: the page is 1080 x 1920.
constexpr float kShortest = 0.01f, kLongest = 10;
// Applies to both sides of zero and is wider than the page, so a card can start out of sight.
constexpr float kReach = 3000;
// Sentences one star count may name.
constexpr int kMostSentences = 50;

}  // namespace

Reviews Read() { return ReadFile(engine::Content::Path("data/reviews.json"), "data/reviews.json"); }

Reviews ReadFile(const std::string& path, const std::string& name) {
  Reviews r;
  const engine::DataFile file = engine::DataFile::Load(path, name);
  // A file that can't be loaded yields the defaults.
  if (!file.loaded()) return r;
  Vorozedo::PopReview::Settings& c = r.card;
  c._initialPos = file.Pair("initialPos", -kReach, kReach, c._initialPos);
  c._toCenterDuration = file.InRange("toCenterDuration", kShortest, kLongest, c._toCenterDuration);
  c._toCenterEase = Vorozedo::ReadEase(file, "toCenterEase", c._toCenterEase);
  // Unlike the durations this may be 0, which starts the rise together with the slide.
  c._toUpStart = file.InRange("toUpStart", 0.0f, kLongest, c._toUpStart);
  c._toUpDuration = file.InRange("toUpDuration", kShortest, kLongest, c._toUpDuration);
  c._toUpEase = Vorozedo::ReadEase(file, "toUpEase", c._toUpEase);
  c._finalScale = file.InRange("finalScale", 0.01f, 4.0f, c._finalScale);
  c._scaleEase = Vorozedo::ReadEase(file, "scaleEase", c._scaleEase);
  // The file's keys are star counts from "1" to "5", while the array counts from 0: key "4" fills
  // entry 3, the one ReviewKey() reads for four stars.
  const engine::DataFile keys = file.Object("starReviewKeys");
  for (size_t i = 0; i < c._starReviewKeys.size(); ++i)
    c._starReviewKeys[i] = keys.String(std::to_string(i + 1), c._starReviewKeys[i]);
  // At least 1, since PopReview::SetUp() sets no sentence when the count is 0.
  c._sentencesPerStar = file.InRange("sentencesPerStar", 1, kMostSentences, c._sentencesPerStar);
  r.spawner._delayBetweenSpawns =
      file.InRange("delayBetweenSpawns", kShortest, kLongest, r.spawner._delayBetweenSpawns);
  r.spawner._delayToEnd = file.InRange("delayToEnd", kShortest, kLongest, r.spawner._delayToEnd);
  return r;
}

}  // namespace reviews_data
