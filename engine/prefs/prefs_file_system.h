// The file operations PlayerPrefs saves and loads through, one call per step of a safe save, so
// that tests can make any single step fail.
// Engine-internal: only engine/ and tests/engine/ include this header.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Every operation returns an empty error_code on success.
class PrefsFileSystem {
 public:
  virtual ~PrefsFileSystem() = default;

  // The whole content of PATH; no_such_file_or_directory when it does not exist, file_too_large
  // (with CONTENTS cut short) when it holds more than MAX_BYTES.
  virtual std::error_code Read(const std::filesystem::path& path, std::string& contents, size_t maxBytes) = 0;
  // PATH and any missing parents as directories; success when it already is one.
  virtual std::error_code CreateDirectories(const std::filesystem::path& path) = 0;
  // Creates or truncates PATH and writes DATA to it; the data may still sit in the OS's cache.
  virtual std::error_code Write(const std::filesystem::path& path, std::string_view data) = 0;
  // Forces a written file, or a directory's entries after renames, onto the disk.
  virtual std::error_code Flush(const std::filesystem::path& path) = 0;
  // Atomically replaces TO with FROM; no_such_file_or_directory when FROM does not exist.
  virtual std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Deletes the file PATH.
  virtual std::error_code Remove(const std::filesystem::path& path) = 0;
};

}  // namespace engine
