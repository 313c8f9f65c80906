// The screen the game draws on: its size in pixels, its density, and the viewport inside it.
// Pixels have (0,0) at the top-left corner and y growing downwards, as SDL reports them.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static float dpi() { return dpi_; }

  // Called by the window or headless backend; the viewport becomes the whole screen again.
  static void SetSize(int w, int h) {
    width_ = std::max(1, w);
    height_ = std::max(1, h);
    area_ = whole();
    Refit();
  }
  static void SetDpi(float dpi) { dpi_ = dpi > 0 ? dpi : kDefaultDpi; }

  // Where the game is shown, in screen pixels. The window backend letterboxes the game to
  // aspect ratios between 9:16 and 9:21; the camera and the canvases map into this rect, and
  // a pointer on the bars outside it touches nothing.
  static Rect viewport() { return viewport_; }
  // The rect the backend letterboxed the game to, before any reserved rows are taken off.
  static Rect area() { return area_; }
  // Clipped to the screen; an empty rect falls back to the whole screen.
  static void SetViewport(Rect r) {
    area_ = Clipped(r);
    Refit();
  }

  // Rows at the top and bottom edges of the screen kept for something drawn outside the game
  // (a banner, a system bar). While any are kept, the viewport is the largest centred rect of
  // the backend's area without them whose aspect stays between 9:21 and 9:16.
  static void SetReservedInsets(float top, float bottom) {
    reservedTop_ = std::isfinite(top) ? std::max(0.0f, top) : 0;
    reservedBottom_ = std::isfinite(bottom) ? std::max(0.0f, bottom) : 0;
    Refit();
  }
  static float reservedTop() { return reservedTop_; }
  static float reservedBottom() { return reservedBottom_; }

  // The largest centred rect of AREA with an aspect between 9:21 and 9:16, on whole pixels.
  static Rect Fit(Rect area) {
    const double aspect = static_cast<double>(area.width) / area.height;
    if (aspect > kWidestAspect) {
      const auto w = static_cast<float>(std::lround(area.height * kWidestAspect));
      return {area.x + std::floor((area.width - w) / 2), area.y, w, area.height};
    }
    if (aspect < kNarrowestAspect) {
      const auto h = static_cast<float>(std::lround(area.width / kNarrowestAspect));
      return {area.x, area.y + std::floor((area.height - h) / 2), area.width, h};
    }
    return area;
  }

  static void ResetForTests() {
    reservedTop_ = reservedBottom_ = 0;
    SetSize(kDefaultWidth, kDefaultHeight);
    dpi_ = kDefaultDpi;
  }

  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;
  static constexpr float kDefaultDpi = 160;            // the baseline density phones report
  static constexpr double kWidestAspect = 9.0 / 16.0;  // width over height
  static constexpr double kNarrowestAspect = 9.0 / 21.0;

 private:
  static Rect whole() { return {0, 0, static_cast<float>(width_), static_cast<float>(height_)}; }
  static Rect Clipped(Rect r) {
    Rect all = whole();
    Vector2 lo{std::clamp(r.xMin(), 0.0f, all.width), std::clamp(r.yMin(), 0.0f, all.height)};
    Vector2 hi{std::clamp(r.xMax(), 0.0f, all.width), std::clamp(r.yMax(), 0.0f, all.height)};
    return hi.x > lo.x && hi.y > lo.y ? Rect::MinMax(lo, hi) : all;
  }
  static void Refit() {
    if (reservedTop_ <= 0 && reservedBottom_ <= 0) {
      viewport_ = area_;
      return;
    }
    const float top = std::max(area_.yMin(), reservedTop_);
    const float bottom = std::min(area_.yMax(), static_cast<float>(height_) - reservedBottom_);
    viewport_ = bottom > top ? Fit(Rect::MinMax({area_.xMin(), top}, {area_.xMax(), bottom})) : area_;
  }

  static inline int width_ = kDefaultWidth;
  static inline int height_ = kDefaultHeight;
  static inline float dpi_ = kDefaultDpi;
  static inline Rect area_{0, 0, kDefaultWidth, kDefaultHeight};  // the backend's letterbox
  static inline Rect viewport_{0, 0, kDefaultWidth, kDefaultHeight};
  static inline float reservedTop_ = 0, reservedBottom_ = 0;
};

}  // namespace engine
