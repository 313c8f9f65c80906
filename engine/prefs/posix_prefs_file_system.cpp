#include "engine/prefs/posix_prefs_file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

// Closes FD, keeping the first error: an earlier failure explains more than the close does.
std::error_code CloseKeeping(int fd, std::error_code error) {
  if (::close(fd) != 0 && !error) error = LastError();
  return error;
}

}  // namespace

std::error_code PosixPrefsFileSystem::Read(const std::filesystem::path& path, std::string& contents, size_t maxBytes) {
  contents.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return LastError();
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      contents.append(buffer, static_cast<size_t>(n));
      if (contents.size() > maxBytes) return CloseKeeping(fd, std::make_error_code(std::errc::file_too_large));
    } else if (n == 0) {
      return CloseKeeping(fd, {});
    } else if (errno != EINTR) {
      return CloseKeeping(fd, LastError());
    }
  }
}

std::error_code PosixPrefsFileSystem::CreateDirectories(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  return error;
}

std::error_code PosixPrefsFileSystem::Write(const std::filesystem::path& path, std::string_view data) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return LastError();
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n >= 0) {
      data.remove_prefix(static_cast<size_t>(n));
    } else if (errno != EINTR) {
      return CloseKeeping(fd, LastError());
    }
  }
  return CloseKeeping(fd, {});
}

// fsync writes out a file's cached data whichever descriptor it comes through (a read-only one
// works for directories too), so flushing can be a step of its own after Write has closed the file.
std::error_code PosixPrefsFileSystem::Flush(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return LastError();
  std::error_code error;
  if (::fsync(fd) != 0) error = LastError();
#ifdef __EMSCRIPTEN__
  // In a browser the folder lives in memory: once flushed, it is written whole to the page's
  // persistent storage (web/storage.js) in one transaction, so a save there is complete or absent.
  if (!error && std::filesystem::is_directory(path)) MAIN_THREAD_ASYNC_EM_ASM(fornoStorage.save());
#endif
  return CloseKeeping(fd, error);
}

std::error_code PosixPrefsFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return LastError();
  return {};
}

std::error_code PosixPrefsFileSystem::Remove(const std::filesystem::path& path) {
  if (::unlink(path.c_str()) != 0) return LastError();
  return {};
}

}  // namespace engine
