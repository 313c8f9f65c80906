// OpenAL Soft's wave writer in place of a sound card, for tests that check what was mixed.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace forno_test {

// Every OpenAL device this test program opens is OpenAL Soft's wave writer, which mixes in
// real time into a file instead of a sound card: the real device path runs on any machine,
// nothing is heard, and what it played can be read back. OpenAL Soft reads its configuration
// once, on the first call into it, so this is set up before main.
class WaveOutput {
 public:
  WaveOutput() {
    dir_ = std::filesystem::temp_directory_path() / ("forno-openal-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    file_ = dir_ / "mix.wav";
    const auto conf = dir_ / "alsoft.conf";
    std::ofstream(conf) << "[general]\ndrivers = wave\nchannels = mono\nsample-type = int16\nfrequency = 22050\n"
                        << "[wave]\nfile = " << file_.string() << "\n";
    ::setenv("ALSOFT_CONF", conf.c_str(), 1);
  }
  ~WaveOutput() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  const std::filesystem::path& file() const { return file_; }

  // The 16-bit samples of the written file (complete once the device is closed).
  std::vector<int16_t> Samples() const {
    std::ifstream in(file_, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> out;
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return out;
    int bits = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
      uint32_t size = 0;
      std::memcpy(&size, bytes.data() + at + 4, 4);
      const size_t body = at + 8, left = bytes.size() - body;
      if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && left >= 16) {
        uint16_t b = 0;
        std::memcpy(&b, bytes.data() + body + 14, 2);
        bits = b;
      } else if (std::memcmp(bytes.data() + at, "data", 4) == 0 && bits == 16) {
        out.resize(std::min<size_t>(size, left) / 2);
        std::memcpy(out.data(), bytes.data() + body, out.size() * 2);
        return out;
      }
      at = body + size + (size & 1);
    }
    return out;
  }

 private:
  std::filesystem::path dir_, file_;
};

inline const WaveOutput& Wave() {
  static const WaveOutput wave;
  return wave;
}
[[maybe_unused]] inline const WaveOutput& kWaveBeforeMain = Wave();

}  // namespace forno_test
