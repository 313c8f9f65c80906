// The preference store's file as a crash, a full disk or a curious player might leave it.
#include <map>

#include "engine/prefs/player_prefs.h"
#include "engine/prefs/prefs_file_system.h"
#include "fuzz/fuzz_input.h"

namespace {

// Every file read holds the input; writes stay in memory.
class InputFileSystem : public engine::PrefsFileSystem {
 public:
  std::string input;
  std::map<std::filesystem::path, std::string> written;

  std::error_code Read(const std::filesystem::path& path, std::string& contents, size_t maxBytes) override {
    auto it = written.find(path);
    contents = it != written.end() ? it->second : input;
    if (contents.size() <= maxBytes) return {};
    contents.resize(maxBytes);
    return std::make_error_code(std::errc::file_too_large);
  }
  std::error_code CreateDirectories(const std::filesystem::path&) override { return {}; }
  std::error_code Write(const std::filesystem::path& path, std::string_view data) override {
    written[path] = std::string(data);
    return {};
  }
  std::error_code Flush(const std::filesystem::path&) override { return {}; }
  std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    written[to] = written[from];
    written.erase(from);
    return {};
  }
  std::error_code Remove(const std::filesystem::path& path) override {
    written.erase(path);
    return {};
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  forno_fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InputFileSystem files;
  files.input = std::string(forno_fuzz::Text(data, size));
  engine::PlayerPrefs::SetFileSystemForTests(&files);
  engine::PlayerPrefs::Open("/fuzz");
  for (const char* key : {"Language", "Coins", "Level", "Music"}) {
    (void)engine::PlayerPrefs::TypeOf(key);
    (void)engine::PlayerPrefs::GetInt(key);
    (void)engine::PlayerPrefs::GetFloat(key);
    (void)engine::PlayerPrefs::GetString(key);
  }
  // What it loaded can be saved again and reads back the same.
  engine::PlayerPrefs::SetInt("Coins", 3);
  if (!engine::PlayerPrefs::Save()) __builtin_trap();
  engine::PlayerPrefs::Open("/fuzz");
  if (engine::PlayerPrefs::GetInt("Coins") != 3) __builtin_trap();
  engine::PlayerPrefs::Close();
  engine::PlayerPrefs::SetFileSystemForTests(nullptr);
  return 0;
}
