// What the fuzz programs share: a quiet log, and the input written to a file of this process's
// own for the readers that take a path.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace forno_fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Writes the input to a temporary file named after this process (gone when it exits) and
// returns its path.
inline const std::string& AsFile(const uint8_t* data, size_t size) {
  struct File {
    std::string path = (std::filesystem::temp_directory_path() / ("forno-fuzz-" + std::to_string(getpid()))).string();
    ~File() {
      std::error_code ignored;
      std::filesystem::remove(path, ignored);
    }
  };
  static const File file;
  std::ofstream(file.path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return file.path;
}

inline void Quiet() { engine::Log::SetEcho(false); }

}  // namespace forno_fuzz
