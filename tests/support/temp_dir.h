// A fresh directory under the system's temporary folder, removed with its contents on scope exit.
#pragma once

#include <filesystem>
#include <string>

namespace forno_test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace forno_test
