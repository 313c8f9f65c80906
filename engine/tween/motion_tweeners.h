// Vector3 tweeners that draw a shape round their start value: a punch or a shake (a chain of
// offsets that starts and ends at zero) and a jump (hops on y on the way to an end value).
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Follows a chain of offsets from the start value, one equal slice of the tween per link. The
// offsets belong to the tween (so a pooled tween reuses their storage); the first and last are
// zero, so the value ends exactly where it began.
struct OffsetPathTweener {
  std::function<Vector3()> getter;
  std::function<void(Vector3)> setter;
  bool smooth = false;  // ease each link in and out (a punch's swings) or go straight (a shake)
  Vector3 origin{};

  void Capture(bool /*relative*/) { origin = getter(); }
  void Apply(float f, int increments, std::span<const Vector3> offsets);
};

// Moves to an end value while hopping: each of the jumps is a parabola on y of height power.
struct JumpTweener {
  std::function<Vector3()> getter;
  std::function<void(Vector3)> setter;
  Vector3 end{};
  float power = 0;
  int jumps = 1;
  Vector3 origin{};
  Vector3 change{};

  void Capture(bool relative);
  void Apply(float f, int increments, std::span<const Vector3> offsets);
};

// The swings of a punch: about vibrato × duration of them, alternating out (towards PUNCH) and
// back (scaled by ELASTICITY, 0…1), shrinking evenly to nothing.
void BuildPunchPath(std::vector<Vector3>& out, Vector3 punch, float duration, int vibrato, float elasticity);

// Random offsets for a shake, drawn from the game's random stream so a seeded run repeats: about
// vibrato × duration of them, each roughly opposite the last, turned by up to RANDOMNESS
// degrees either way, scaled by STRENGTH per axis and shrinking to nothing when FADE_OUT.
void BuildShakePath(std::vector<Vector3>& out, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut);

}  // namespace engine
