// The screen the game draws on: its size in pixels, its density, and the viewport inside it.
// Pixels have (0,0) at the top-left corner and y growing downwards, as SDL reports them.
#pragma once

#include <algorithm>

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
    viewport_ = whole();
  }
  static void SetDpi(float dpi) { dpi_ = dpi > 0 ? dpi : kDefaultDpi; }

  // Where the game is shown, in screen pixels. The window backend letterboxes the game to
  // aspect ratios between 9:16 and 9:21; the camera and the canvases map into this rect, and
  // a pointer on the bars outside it touches nothing.
  static Rect viewport() { return viewport_; }
  // Clipped to the screen; an empty rect falls back to the whole screen.
  static void SetViewport(Rect r) {
    Rect all = whole();
    Vector2 lo{std::clamp(r.xMin(), 0.0f, all.width), std::clamp(r.yMin(), 0.0f, all.height)};
    Vector2 hi{std::clamp(r.xMax(), 0.0f, all.width), std::clamp(r.yMax(), 0.0f, all.height)};
    viewport_ = hi.x > lo.x && hi.y > lo.y ? Rect::MinMax(lo, hi) : all;
  }

  static void ResetForTests() {
    SetSize(kDefaultWidth, kDefaultHeight);
    dpi_ = kDefaultDpi;
  }

  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;
  static constexpr float kDefaultDpi = 160;  // the baseline density phones report

 private:
  static Rect whole() { return {0, 0, static_cast<float>(width_), static_cast<float>(height_)}; }

  static inline int width_ = kDefaultWidth;
  static inline int height_ = kDefaultHeight;
  static inline float dpi_ = kDefaultDpi;
  static inline Rect viewport_{0, 0, kDefaultWidth, kDefaultHeight};
};

}  // namespace engine
