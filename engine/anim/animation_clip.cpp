#include "engine/anim/animation_clip.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

template <class T>
AnimationClip& AnimationClip::AddTrack(std::vector<Track<T>>& tracks, std::string path, Keyframes<T> keys) {
  if (keys.empty()) {
    Log::Warning("Animation '" + name + "': a curve for '" + path + "' has no keys and is left out");
    return *this;
  }
  if (keys.keys().front().time < 0)
    Log::Warning("Animation '" + name + "': a curve for '" + path + "' has keys before 0, which never play");
  keyedLength_ = std::max(keyedLength_, keys.duration());
  tracks.push_back({std::move(path), std::move(keys)});
  return *this;
}

AnimationClip& AnimationClip::Position(std::string path, Keyframes<Vector3> keys) {
  return AddTrack(positions_, std::move(path), std::move(keys));
}
AnimationClip& AnimationClip::Rotation(std::string path, Keyframes<float> keys) {
  return AddTrack(rotations_, std::move(path), std::move(keys));
}
AnimationClip& AnimationClip::Scale(std::string path, Keyframes<Vector3> keys) {
  return AddTrack(scales_, std::move(path), std::move(keys));
}
AnimationClip& AnimationClip::Tint(std::string path, Keyframes<Color> keys) {
  return AddTrack(colors_, std::move(path), std::move(keys));
}
AnimationClip& AnimationClip::Sprites(std::string path, Keyframes<Sprite> keys) {
  return AddTrack(sprites_, std::move(path), std::move(keys));
}

float AnimationClip::length() const { return std::max(keyedLength_, setLength_); }

void AnimationClip::SetLength(float seconds) {
  if (!(seconds >= 0)) {
    Log::Warning("Animation '" + name + "': a length of " + std::to_string(seconds) + " s is kept at its keys'");
    seconds = 0;
  }
  setLength_ = seconds;
}

float AnimationClip::LocalTime(float time) const {
  const float len = length();
  if (len <= 0) return 0;
  if (!loop) return std::clamp(time, 0.0f, len);
  return Mathf::Repeat(time, len);
}

}  // namespace engine
