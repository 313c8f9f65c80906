#include "game/pizza/touch_path.h"

#include <algorithm>

namespace Vorozedo::touch_path {

using engine::Vector2;

Vector2 Nearest(Vector2 p, Vector2 from, Vector2 to) {
  const Vector2 d = to - from;
  const float length2 = d.sqrMagnitude();
  if (length2 <= 0) return from;
  const float t = std::clamp(Vector2::Dot(p - from, d) / length2, 0.0f, 1.0f);
  return from + d * t;
}

float Distance(Vector2 p, Vector2 from, Vector2 to) { return Vector2::Distance(p, Nearest(p, from, to)); }

}  // namespace Vorozedo::touch_path
