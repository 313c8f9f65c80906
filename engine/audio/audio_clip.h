// A sound in memory: interleaved float PCM (mono or stereo) at its own sample rate. Copies
// share the same samples, so a clip is cheap to pass around and the device caches it once.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // The empty clip: no samples, length 0; playing it is silence.
  AudioClip() = default;

  // A clip from samples made in code. SAMPLES holds CHANNELS (1 or 2) values per frame.
  static AudioClip Create(std::string name, int channels, int sampleRate, std::vector<float> samples);
  // A clip read from a WAV file and converted to float. A missing or unreadable file logs one
  // error naming it and gives an empty clip.
  static AudioClip LoadWav(const std::string& path);

  bool empty() const { return frames() == 0; }
  const std::string& name() const;
  int channels() const { return data_ ? data_->channels : 1; }
  int sampleRate() const { return data_ ? data_->sampleRate : 44100; }
  // Sample frames (one value per channel each).
  int64_t frames() const { return data_ ? static_cast<int64_t>(data_->samples.size()) / data_->channels : 0; }
  double length() const { return static_cast<double>(frames()) / sampleRate(); }
  std::span<const float> samples() const;

  // Identity of the shared samples, for caches: equal for copies, 0 for the empty clip.
  uint64_t id() const { return data_ ? data_->id : 0; }
  // Whether any copy of this clip is still held somewhere.
  std::weak_ptr<const void> watch() const { return data_; }

 private:
  struct Data {
    std::string name;
    int channels;
    int sampleRate;
    std::vector<float> samples;
    uint64_t id;
  };
  explicit AudioClip(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

  std::shared_ptr<const Data> data_;
};

}  // namespace engine
