#include "engine/render/fill_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Where a ray from the centre at ANGLE (radians, counter-clockwise from +x) leaves the square.
Vector2 Edge(float angle) {
  Vector2 d{std::cos(angle), std::sin(angle)};
  float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
  return Vector2{0.5f, 0.5f} + d * t;
}

std::vector<UnitTriangle> Quad(Vector2 lo, Vector2 hi) {
  return {UnitTriangle{lo, Vector2{hi.x, lo.y}, hi}, UnitTriangle{lo, hi, Vector2{lo.x, hi.y}}};
}

}  // namespace

std::vector<UnitTriangle> FillTriangles(FillMethod method, FillOrigin origin, bool clockwise, float amount) {
  amount = Mathf::Clamp01(amount);
  if (amount <= 0) return {};
  switch (method) {
    case FillMethod::Horizontal:
      return origin == FillOrigin::Right ? Quad({1 - amount, 0}, {1, 1}) : Quad({0, 0}, {amount, 1});
    case FillMethod::Vertical:
      return origin == FillOrigin::Top ? Quad({0, 1 - amount}, {1, 1}) : Quad({0, 0}, {1, amount});
    case FillMethod::Radial360: break;
  }
  if (amount >= 1) return Quad({0, 0}, {1, 1});
  const float start = origin == FillOrigin::Right  ? 0.0f
                      : origin == FillOrigin::Top  ? kPi / 2
                      : origin == FillOrigin::Left ? kPi
                                                   : -kPi / 2;
  const float dir = clockwise ? -1.0f : 1.0f;
  const float sweep = amount * 2 * kPi;
  // The outline runs along the square's edge from the start to the end of the sweep, turning
  // at every corner it passes; the fan from the centre covers exactly the swept part.
  std::vector<float> steps{0};
  for (int k = 0; k < 8; ++k) {
    float corner = kPi / 4 + static_cast<float>(k) * kPi / 2;  // corners, two turns' worth
    float along = (corner - start) * dir;
    along -= std::floor(along / (2 * kPi)) * 2 * kPi;
    if (along > 1e-5f && along < sweep - 1e-5f) steps.push_back(along);
  }
  std::sort(steps.begin(), steps.end());
  steps.erase(std::unique(steps.begin(), steps.end(), [](float a, float b) { return std::fabs(a - b) < 1e-5f; }),
              steps.end());
  steps.push_back(sweep);
  std::vector<UnitTriangle> out;
  const Vector2 centre{0.5f, 0.5f};
  for (size_t i = 0; i + 1 < steps.size(); ++i)
    out.push_back({centre, Edge(start + dir * steps[i]), Edge(start + dir * steps[i + 1])});
  return out;
}

}  // namespace engine
