#include "engine/tween/motion_tweeners.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/tween/ease.h"

namespace engine {
namespace {

// How many swings vibrato × duration makes; at least one so there is a shape at all.
int SwingCount(int vibrato, float duration) {
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(std::max(vibrato, 0)) * duration)));
}

}  // namespace

void OffsetPathTweener::Apply(float f, int /*increments*/, std::span<const Vector3> offsets) {
  if (f >= 1 || f <= 0 || offsets.size() < 2) {
    setter(origin);
    return;
  }
  const size_t links = offsets.size() - 1;
  const float along = f * static_cast<float>(links);
  const size_t link = std::min(static_cast<size_t>(along), links - 1);
  float u = along - static_cast<float>(link);
  if (smooth) u = EaseValue(Ease::InOutSine, u);
  setter(origin + Vector3::LerpUnclamped(offsets[link], offsets[link + 1], u));
}

void JumpTweener::Capture(bool relative) {
  origin = getter();
  if (relative) end = origin + end;
  change = end - origin;
}

void JumpTweener::Apply(float f, int increments, std::span<const Vector3> /*offsets*/) {
  const Vector3 from = origin + change * static_cast<float>(increments);
  if (f == 1) {
    setter(increments == 0 ? end : from + change);
    return;
  }
  const float hops = f * static_cast<float>(jumps);
  const float h = hops - std::floor(hops);
  Vector3 v = from + change * f;
  v.y += power * 4 * h * (1 - h);
  setter(v);
}

void BuildPunchPath(std::vector<Vector3>& out, Vector3 punch, float duration, int vibrato, float elasticity) {
  const int swings = SwingCount(vibrato, duration);
  elasticity = Mathf::Clamp01(elasticity);
  out.clear();
  out.push_back({});
  for (int i = 1; i <= swings; ++i) {
    const float size = static_cast<float>(swings - i + 1) / static_cast<float>(swings);
    out.push_back(punch * (i % 2 == 1 ? size : -size * elasticity));
  }
  out.push_back({});
}

void BuildShakePath(std::vector<Vector3>& out, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
  const int swings = SwingCount(vibrato, duration);
  randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
  // Two headings: one turns in the x/y plane, the other drives z, so a shake of z alone (a
  // rotation about the view axis) swings back and forth as well.
  float planar = Random::Range(0.0f, 360.0f);
  float depth = Random::Range(0.0f, 360.0f);
  out.clear();
  out.push_back({});
  for (int i = 1; i <= swings; ++i) {
    const float size = fadeOut ? static_cast<float>(swings - i + 1) / static_cast<float>(swings) : 1.0f;
    const Vector3 direction{std::cos(planar * kDeg2Rad), std::sin(planar * kDeg2Rad), std::cos(depth * kDeg2Rad)};
    out.push_back(Vector3::Scale(direction, strength) * size);
    planar += 180 + Random::Range(-randomness, randomness);
    depth += 180 + Random::Range(-randomness, randomness);
  }
  out.push_back({});
}

}  // namespace engine
