#include "engine/input/gesture_path.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<Vector2> CirclePath(Vector2 centre, float radius, bool clockwise, bool yDown, float turns, float startDeg) {
  const int points = std::max(8, static_cast<int>(48 * turns));
  std::vector<Vector2> path;
  const float sense = (clockwise ? -1.0f : 1.0f) * (yDown ? -1.0f : 1.0f);
  for (int i = 0; i <= points; ++i) {
    const float a = (startDeg + sense * 360.0f * turns * static_cast<float>(i) / static_cast<float>(points)) * kDeg2Rad;
    path.push_back(centre + Vector2(std::cos(a), std::sin(a)) * radius);
  }
  return path;
}

std::vector<Vector2> RubPath(Rect area, int rows) {
  rows = std::max(1, rows);
  std::vector<Vector2> path;
  for (int r = 0; r < rows; ++r) {
    const float y = area.y + area.height * (static_cast<float>(r) + 0.5f) / static_cast<float>(rows);
    const bool leftToRight = r % 2 == 0;
    path.emplace_back(leftToRight ? area.x : area.x + area.width, y);
    path.emplace_back(leftToRight ? area.x + area.width : area.x, y);
  }
  return path;
}

PathWalk::PathWalk(const std::vector<Vector2>& path) : path_(path) {
  for (size_t i = 1; i < path.size(); ++i)
    lengths_.push_back(lengths_.back() + Vector2::Distance(path[i - 1], path[i]));
}

Vector2 PathWalk::At(float share) {
  const float at = lengths_.back() * share;
  while (seg_ + 1 < path_.size() && lengths_[seg_] < at) ++seg_;
  if (seg_ >= path_.size()) return path_.back();
  const float segLen = lengths_[seg_] - lengths_[seg_ - 1];
  const float t = segLen > 0 ? (at - lengths_[seg_ - 1]) / segLen : 1.0f;
  return path_[seg_ - 1] + (path_[seg_] - path_[seg_ - 1]) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace engine
