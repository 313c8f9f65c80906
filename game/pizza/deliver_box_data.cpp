#include "game/pizza/deliver_box_data.h"

#include <sstream>

#include "engine/data/content.h"
#include "engine/data/data_file.h"

namespace deliver_box_data {

using Vorozedo::DeliverBox;

namespace {

// The box's art (7 units square at scale 1) stays narrower than the screen, 15 units across.
constexpr float kSmallestArtScale = 0.1f, kLargestArtScale = 2;
// World heights on a screen (about 27 units tall) round the delivery point.
constexpr float kLowestHeight = -30, kHighestHeight = 30;
// The box never grows as it goes up, nor vanishes.
constexpr float kSmallestScale = 0.05f;
// Seconds of the slide back.
constexpr float kShortestSlide = 0.01f, kLongestSlide = 5;

}  // namespace

DeliverBox::Settings Read() { return ReadFile(engine::Content::Path("data/box.json"), "data/box.json"); }

DeliverBox::Settings ReadFile(const std::string& path, const std::string& name) {
  DeliverBox::Settings d;
  const engine::DataFile file = engine::DataFile::Load(path, name);
  if (!file.loaded()) return d;
  d.artScale = file.InRange("artScale", kSmallestArtScale, kLargestArtScale, d.artScale);
  d.fullSizeHeight = file.InRange("fullSizeHeight", kLowestHeight, kHighestHeight, d.fullSizeHeight);
  d.shrinkPerUnit = file.InRange("shrinkPerUnit", 0.0f, 1.0f, d.shrinkPerUnit);
  d.flatten = file.InRange("flatten", 0.0f, 1.0f, d.flatten);
  d.minScale = file.InRange("minScale", kSmallestScale, 1.0f, d.minScale);
  d.slideBackTime = file.InRange("slideBackTime", kShortestSlide, kLongestSlide, d.slideBackTime);
  const float lidCloseTime = file.Positive("lidCloseTime", d.lidCloseTime);
  if (lidCloseTime <= DeliverBox::kDraggableDelay) {
    d.lidCloseTime = lidCloseTime;
  } else {
    std::ostringstream delay;
    delay << DeliverBox::kDraggableDelay;
    file.Complain("lidCloseTime", "must be at most the " + delay.str() + " s before the box can be dragged");
  }
  return d;
}

}  // namespace deliver_box_data
