#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "audio_fixture.h"
#include "case_name.h"
#include "tests/support/temp_dir.h"

namespace forno_test {
namespace {

using namespace engine;

// A minimal RIFF/WAVE file of integer PCM: the header, then FRAMES frames whose samples all
// hold VALUE at the given width.
std::vector<char> Wav(int channels, int sampleRate, int bits, int frames, int32_t value) {
  std::vector<char> out;
  auto put = [&](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
  const int block = channels * bits / 8;
  const uint32_t dataBytes = static_cast<uint32_t>(frames * block);
  tag("RIFF");
  put(36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);  // integer PCM
  put(static_cast<uint32_t>(channels), 2);
  put(static_cast<uint32_t>(sampleRate), 4);
  put(static_cast<uint32_t>(sampleRate * block), 4);
  put(static_cast<uint32_t>(block), 2);
  put(static_cast<uint32_t>(bits), 2);
  tag("data");
  put(dataBytes, 4);
  for (int i = 0; i < frames * channels; ++i) put(static_cast<uint32_t>(value), bits / 8);
  return out;
}

std::string Write(const TempDir& dir, const std::string& file, const std::vector<char>& bytes) {
  const std::string path = (dir.path() / file).string();
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

struct WavCase {
  const char* name;
  int channels;
  int sampleRate;
  int bits;
  int frames;
  int32_t value;
  float sample;  // what VALUE reads as
  friend void PrintTo(const WavCase& c, std::ostream* os) { *os << c.name; }
};

class AudioWav : public AudioTest, public ::testing::WithParamInterface<WavCase> {};

TEST_P(AudioWav, LoadsWithItsLengthRateAndLevel) {
  const WavCase& c = GetParam();
  TempDir dir;
  const AudioClip clip =
      AudioClip::LoadWav(Write(dir, "bell.wav", Wav(c.channels, c.sampleRate, c.bits, c.frames, c.value)));
  EXPECT_EQ(clip.name(), "bell");
  EXPECT_EQ(clip.channels(), c.channels);
  EXPECT_EQ(clip.sampleRate(), c.sampleRate);
  EXPECT_EQ(clip.frames(), c.frames);
  EXPECT_DOUBLE_EQ(clip.length(), static_cast<double>(c.frames) / c.sampleRate);
  ASSERT_FALSE(clip.samples().empty());
  EXPECT_NEAR(clip.samples()[0], c.sample, 0.01f);
  EXPECT_NEAR(clip.samples().back(), c.sample, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Files, AudioWav,
                         ::testing::Values(WavCase{"Mono16", 1, 22050, 16, 11025, 16384, 0.5f},
                                           WavCase{"Stereo16", 2, 48000, 16, 12000, -16384, -0.5f},
                                           WavCase{"Mono8", 1, 8000, 8, 8000, 192, 0.5f}),
                         CaseName());

struct BrokenCase {
  const char* name;
  std::vector<char> bytes;  // empty: the file is never written
  friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
};

class AudioBrokenWav : public AudioTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(AudioBrokenWav, LogsOneErrorAndPlaysSilence) {
  TempDir dir;
  const std::string path = (dir.path() / "ding.wav").string();
  if (!GetParam().bytes.empty()) Write(dir, "ding.wav", GetParam().bytes);
  LogCapture log;
  const AudioClip clip = AudioClip::LoadWav(path);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, path), 1);
  EXPECT_TRUE(clip.empty());
  EXPECT_EQ(clip.length(), 0);

  AudioSource* source = Speaker(clip);
  source->Play();
  source->PlayOneShot(clip);
  Run(0.25);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

std::vector<char> Truncated() {
  std::vector<char> bytes = Wav(1, 8000, 16, 100, 0);
  bytes.resize(30);
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(Files, AudioBrokenWav,
                         ::testing::Values(BrokenCase{"Missing", {}},
                                           BrokenCase{"NotAWav", {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e'}},
                                           BrokenCase{"TruncatedHeader", Truncated()}),
                         CaseName());

}  // namespace
}  // namespace forno_test
