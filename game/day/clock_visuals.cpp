/*
 * Maps the fraction of the day to a sky colour and a sun position and puts both on the scene
 * parts. The sky's keys carry their own times, while the sun's values are spaced evenly.
 */
#include "game/day/clock_visuals.h"

#include <algorithm>

namespace Vorozedo {

namespace {

// VALUES spread evenly over 0…1, read at T.
float Curve(const std::vector<float>& values, float t) {
  if (values.empty()) return 0;
  if (values.size() == 1) return values[0];
  const float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(values.size() - 1);
  // Stopping at the last but one value keeps i + 1 inside the list at t 1. For 50, 175, 300 at t
  // 0.75, at is 1.5, so i is 1 and the result lies halfway from 175 to 300, at 237.5.
  const size_t i = std::min(static_cast<size_t>(at), values.size() - 2);
  return engine::Mathf::Lerp(values[i], values[i + 1], at - static_cast<float>(i));
}

}  // namespace

engine::Color ClockVisuals::SkyAt(float t) const {
  const std::vector<SkyKey>& keys = settings.sky;
  if (keys.empty()) return engine::Color::white();
  if (t <= keys.front().t) return keys.front().color;
  if (t >= keys.back().t) return keys.back().color;
  // The first key at or after t ends the stretch, so the keys must be in rising order. With the
  // default keys, t 0.36 falls between 0.12 and 0.6 and mixes their colours half and half.
  for (size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].t) {
      const float span = keys[i].t - keys[i - 1].t;
      return engine::Color::LerpUnclamped(keys[i - 1].color, keys[i].color, span > 0 ? (t - keys[i - 1].t) / span : 1);
    }
  return keys.back().color;
}

engine::Vector2 ClockVisuals::SunAt(float t) const { return {Curve(settings.sunX, t), Curve(settings.sunY, t)}; }

void ClockVisuals::UpdateTime(float t) {
  time_ = std::clamp(t, 0.0f, 1.0f);
  if (_sky) _sky->color = SkyAt(time_);
  if (_sun) _sun->SetAnchoredPosition(SunAt(time_));
}

}  // namespace Vorozedo
