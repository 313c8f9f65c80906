// The game clock. The engine advances it once per frame from an injected real-time step:
// the window loop passes measured time, the headless loop and the tests a fixed step.
#pragma once

namespace engine {

class Time {
 public:
  static float time() { return static_cast<float>(time_); }
  static float unscaledTime() { return static_cast<float>(unscaledTime_); }
  static double timeAsDouble() { return time_; }
  static double unscaledTimeAsDouble() { return unscaledTime_; }
  static float deltaTime() { return deltaTime_; }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  static float timeScale() { return timeScale_; }
  static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  static int frameCount() { return frameCount_; }

 private:
  friend class Engine;
  static void Advance(double realDelta) {
    unscaledDeltaTime_ = static_cast<float>(realDelta);
    deltaTime_ = static_cast<float>(realDelta * timeScale_);
    unscaledTime_ += realDelta;
    time_ += realDelta * timeScale_;
    ++frameCount_;
  }
  static void Reset() {
    time_ = unscaledTime_ = 0;
    deltaTime_ = unscaledDeltaTime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
  }
  static inline double time_ = 0, unscaledTime_ = 0;
  static inline float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
  static inline int frameCount_ = 0;
};

}  // namespace engine
