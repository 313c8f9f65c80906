// A procedural animation: keyed curves for the position, rotation, scale, colour and sprite of
// an object and of its children named by path, with an optional loop. A plain value made in
// code; an Animator plays it.
#pragma once

#include <string>
#include <vector>

#include "engine/art/sprite.h"
#include "engine/core/keyframes.h"

namespace engine {

class AnimationClip {
 public:
  // One curve and what it drives: PATH is a child path under the animated object ("arm",
  // "body/head"); empty for the object itself.
  template <class T>
  struct Track {
    std::string path;
    Keyframes<T> keys;
  };

  AnimationClip() = default;
  explicit AnimationClip(std::string clipName, bool loops = false) : name(std::move(clipName)), loop(loops) {}

  std::string name;
  bool loop = false;

  // Local position, rotation about z in degrees, local scale.
  AnimationClip& Position(std::string path, Keyframes<Vector3> keys);
  AnimationClip& Rotation(std::string path, Keyframes<float> keys);
  AnimationClip& Scale(std::string path, Keyframes<Vector3> keys);
  // The colour of the sprite renderer or interface graphic on the target.
  AnimationClip& Tint(std::string path, Keyframes<Color> keys);
  // The sprite of the sprite renderer or image on the target, swapped at each key's time.
  AnimationClip& Sprites(std::string path, Keyframes<Sprite> keys);

  // Seconds: the last key's time, or longer when set so (a pause at the end of a loop).
  float length() const;
  void SetLength(float seconds);
  // Where a clip played for TIME seconds is: wrapped into the loop, or held at its end.
  float LocalTime(float time) const;

  const std::vector<Track<Vector3>>& positions() const { return positions_; }
  const std::vector<Track<float>>& rotations() const { return rotations_; }
  const std::vector<Track<Vector3>>& scales() const { return scales_; }
  const std::vector<Track<Color>>& colors() const { return colors_; }
  const std::vector<Track<Sprite>>& sprites() const { return sprites_; }

 private:
  template <class T>
  AnimationClip& AddTrack(std::vector<Track<T>>& tracks, std::string path, Keyframes<T> keys);

  std::vector<Track<Vector3>> positions_;
  std::vector<Track<float>> rotations_;
  std::vector<Track<Vector3>> scales_;
  std::vector<Track<Color>> colors_;
  std::vector<Track<Sprite>> sprites_;
  float keyedLength_ = 0;
  float setLength_ = 0;
};

}  // namespace engine
