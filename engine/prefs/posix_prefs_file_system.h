// PrefsFileSystem on the real disk through POSIX calls: what PlayerPrefs uses outside tests.
// Engine-internal: only engine/ and tests/engine/ include this header.
#pragma once

#include "engine/prefs/prefs_file_system.h"

namespace engine {

class PosixPrefsFileSystem : public PrefsFileSystem {
 public:
  std::error_code Read(const std::filesystem::path& path, std::string& contents, size_t maxBytes) override;
  std::error_code CreateDirectories(const std::filesystem::path& path) override;
  std::error_code Write(const std::filesystem::path& path, std::string_view data) override;
  std::error_code Flush(const std::filesystem::path& path) override;
  std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  std::error_code Remove(const std::filesystem::path& path) override;
};

}  // namespace engine
