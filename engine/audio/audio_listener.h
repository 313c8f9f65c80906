// The master volume every sound passes through, on top of each source's own volume.
#pragma once

namespace engine {

class AudioListener {
 public:
  // 0..1; values outside are clamped.
  static void SetVolume(float volume);
  static float volume() { return volume_; }

 private:
  static inline float volume_ = 1;
};

}  // namespace engine
