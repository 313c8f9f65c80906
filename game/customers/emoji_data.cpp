/*
 * Reads the emojis' art names, size, timings and curves over a set of built-in values. Each lookup
 * passes the present value as its fallback, so the result is complete even when the file does not
 * load. Only names are handled here, no pictures.
 */
#include "game/customers/emoji_data.h"

#include "engine/data/content.h"
#include "engine/data/data_file.h"
#include "game/customers/designer_ease.h"

namespace emoji_data {

using Vorozedo::EmojiData;

namespace {

// Seconds of one emoji's show, and world units: a screen is about 15 across and 27 tall.
constexpr float kShortest = 0.01f, kLongest = 10;
// The first limits an emoji's size, the second its travel in either direction.
constexpr float kLargest = 5, kHighest = 10;
// Emojis over one customer's head: each is an object of the scene.
constexpr int kMostEmojis = 12;

}  // namespace

EmojiData::Settings Read() { return ReadFile(engine::Content::Path("data/emojis.json"), "data/emojis.json"); }

EmojiData::Settings ReadFile(const std::string& path, const std::string& name) {
  EmojiData::Settings s;
  const engine::DataFile file = engine::DataFile::Load(path, name);
  if (!file.loaded()) return s;
  const engine::DataFile pictures = file.Object("emojis");
  // The file keys the pictures by stars, from "1" to "5", while the array starts at 0: key "3"
  // fills emojis[2].
  for (size_t i = 0; i < s.emojis.size(); ++i) s.emojis[i] = pictures.String(std::to_string(i + 1), s.emojis[i]);
  s.size = file.InRange("size", 0.1f, kLargest, s.size);
  // A negative distance is accepted and makes the emoji sink instead of rise.
  s.yDistance = file.InRange("yDistance", -kHighest, kHighest, s.yDistance);
  s.duration = file.InRange("duration", kShortest, kLongest, s.duration);
  s.ease = Vorozedo::ReadEase(file, "ease", s.ease);
  s.fadeInDuration = file.InRange("fadeInDuration", kShortest, kLongest, s.fadeInDuration);
  s.fadeInEase = Vorozedo::ReadEase(file, "fadeInEase", s.fadeInEase);
  // Unlike the durations this may be 0, as it is a point in time: the fade-out then begins with
  // the show.
  s.fadeOutTime = file.InRange("fadeOutTime", 0.0f, kLongest, s.fadeOutTime);
  s.fadeOutDuration = file.InRange("fadeOutDuration", kShortest, kLongest, s.fadeOutDuration);
  s.fadeOutEase = Vorozedo::ReadEase(file, "fadeOutEase", s.fadeOutEase);
  // Zero is accepted and means that no emojis are shown.
  s.count = file.InRange("count", 0, kMostEmojis, s.count);
  return s;
}

}  // namespace emoji_data
