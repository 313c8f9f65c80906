// The shapes of a finger's gestures as point paths, and a walk along a path by its length: what
// a test's pointer driver and the player bot both turn into pointer events, one sample a frame.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

// Round CENTRE from START_DEG (0 = right, counter-clockwise positive), TURNS times round in the
// given sense; Y_DOWN for screen points, where the sense of a turn flips.
std::vector<Vector2> CirclePath(Vector2 centre, float radius, bool clockwise, bool yDown, float turns, float startDeg);
// Back and forth over AREA in ROWS lines from one edge to the other, the way sauce is spread.
std::vector<Vector2> RubPath(Rect area, int rows);

// Points along a path at even shares of its length, walked forwards.
class PathWalk {
 public:
  explicit PathWalk(const std::vector<Vector2>& path);
  // The point SHARE (0 to 1) of the way along; shares must not go back.
  Vector2 At(float share);

 private:
  const std::vector<Vector2>& path_;
  std::vector<float> lengths_{0};
  size_t seg_ = 1;
};

}  // namespace engine
