#include "engine/prefs/player_prefs.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/posix_prefs_file_system.h"

namespace engine {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

struct PrefsState {
  fs::path dataDir;  // empty until Open
  json values = json::object();
  // Files Open found but could not load; the next Save moves them aside before replacing anything.
  std::vector<fs::path> unreadable;
  PrefsFileSystem* fileSystem = nullptr;  // nullptr: the real disk
};

PrefsState& state() {
  static PrefsState s;
  return s;
}

PrefsFileSystem& CurrentFileSystem() {
  static PosixPrefsFileSystem disk;
  PrefsFileSystem* injected = state().fileSystem;
  return injected ? *injected : disk;
}

fs::path WithSuffix(fs::path path, const char* suffix) { return path += suffix; }
fs::path MainPath() { return state().dataDir / "prefs.json"; }
fs::path BackupPath() { return WithSuffix(MainPath(), ".bak"); }
fs::path TempPath() { return WithSuffix(MainPath(), ".tmp"); }

enum class LoadResult { Loaded, Missing, Unreadable };

// Loads PATH into VALUES (left alone unless it loads); on Unreadable, WHY says what is wrong.
LoadResult LoadFile(const fs::path& path, json& values, std::string& why) {
  std::string text;
  if (std::error_code error = CurrentFileSystem().Read(path, text)) {
    if (error == std::errc::no_such_file_or_directory) return LoadResult::Missing;
    why = error.message();
    return LoadResult::Unreadable;
  }
  try {
    json parsed = json::parse(text);
    if (!parsed.is_object()) {
      why = "not a JSON object";
      return LoadResult::Unreadable;
    }
    values = std::move(parsed);
    return LoadResult::Loaded;
  } catch (const json::exception& e) {
    why = e.what();
    return LoadResult::Unreadable;
  }
}

// The JSON writer throws on invalid UTF-8, so such text must never reach the store.
bool IsValidUtf8(const std::string& text) {
  try {
    json(text).dump();
    return true;
  } catch (const json::type_error&) { return false; }
}

bool CheckKey(const std::string& key) {
  if (IsValidUtf8(key)) return true;
  Log::Error("PlayerPrefs: a key is not valid UTF-8; nothing stored");
  return false;
}

// Non-negative integers parse as unsigned, so both representations need a range check.
std::optional<int> AsInt(const json& value) {
  if (value.is_number_unsigned()) {
    auto n = value.get<std::uint64_t>();
    if (n <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(n);
  } else if (value.is_number_integer()) {
    auto n = value.get<std::int64_t>();
    if (n >= INT_MIN && n <= INT_MAX) return static_cast<int>(n);
  }
  return std::nullopt;
}

std::optional<float> AsFloat(const json& value) {
  if (!value.is_number_float()) return std::nullopt;
  // IEEE conversion: a double beyond float's range becomes infinite rather than undefined.
  static_assert(std::numeric_limits<float>::is_iec559);
  auto f = static_cast<float>(value.get<double>());
  if (!std::isfinite(f)) return std::nullopt;
  return f;
}

// The double nearest the float's shortest decimal form, so that the file says 0.1 rather than
// 0.100000001490116 and still reads back as exactly the same float.
double Widen(float value) {
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, value);
  double result = value;
  std::from_chars(text, written.ptr, result);
  return result;
}

const json* Find(const std::string& key) {
  const json& values = state().values;
  auto it = values.find(key);
  return it == values.end() ? nullptr : &*it;
}

bool SaveFailed(const std::string& step, std::error_code error) {
  Log::Error("PlayerPrefs: cannot save, " + step + " failed: " + error.message());
  return false;
}

}  // namespace

void PlayerPrefs::Open(const std::string& dataDir) {
  PrefsState& s = state();
  s.dataDir = dataDir;
  s.values = json::object();
  s.unreadable.clear();

  const fs::path main = MainPath();
  const fs::path backup = BackupPath();
  std::string mainWhy;
  LoadResult mainResult = LoadFile(main, s.values, mainWhy);
  if (mainResult == LoadResult::Loaded) return;
  if (mainResult == LoadResult::Unreadable) s.unreadable.push_back(main);
  std::string backupWhy;
  LoadResult backupResult = LoadFile(backup, s.values, backupWhy);
  if (backupResult == LoadResult::Unreadable) s.unreadable.push_back(backup);

  const std::string mainProblem = mainResult == LoadResult::Missing ? main.string() + " is missing"
                                                                    : "cannot load " + main.string() + ": " + mainWhy;
  switch (backupResult) {
    case LoadResult::Loaded:
      // A missing file with a backup beside it is a save cut short between its two renames.
      Log::Write(mainResult == LoadResult::Missing ? LogLevel::Warning : LogLevel::Error,
                 "PlayerPrefs: " + mainProblem + "; loaded " + backup.string());
      break;
    case LoadResult::Missing:
      if (mainResult == LoadResult::Unreadable) {
        Log::Error("PlayerPrefs: " + mainProblem + "; no backup, starting empty");
      }
      break;
    case LoadResult::Unreadable:
      Log::Error("PlayerPrefs: " + mainProblem + "; cannot load " + backup.string() + ": " + backupWhy +
                 "; starting empty");
      break;
  }
}

void PlayerPrefs::Close() {
  PrefsState& s = state();
  s.dataDir.clear();
  s.values = json::object();
  s.unreadable.clear();
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
  if (CheckKey(key)) state().values[key] = value;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
  if (!CheckKey(key)) return;
  if (!std::isfinite(value)) {
    Log::Error("PlayerPrefs: SetFloat(\"" + key + "\") with a value that is not finite; nothing stored");
    return;
  }
  state().values[key] = Widen(value);
}

void PlayerPrefs::SetString(const std::string& key, std::string value) {
  if (!CheckKey(key)) return;
  if (!IsValidUtf8(value)) {
    Log::Error("PlayerPrefs: SetString(\"" + key + "\") with text that is not valid UTF-8; nothing stored");
    return;
  }
  state().values[key] = std::move(value);
}

int PlayerPrefs::GetInt(const std::string& key, int def) {
  const json* value = Find(key);
  return value ? AsInt(*value).value_or(def) : def;
}

float PlayerPrefs::GetFloat(const std::string& key, float def) {
  const json* value = Find(key);
  return value ? AsFloat(*value).value_or(def) : def;
}

std::string PlayerPrefs::GetString(const std::string& key, std::string def) {
  const json* value = Find(key);
  return value && value->is_string() ? value->get<std::string>() : def;
}

PlayerPrefs::Type PlayerPrefs::TypeOf(const std::string& key) {
  const json* value = Find(key);
  if (!value) return Type::None;
  if (AsInt(*value)) return Type::Int;
  if (AsFloat(*value)) return Type::Float;
  if (value->is_string()) return Type::String;
  return Type::Other;
}

bool PlayerPrefs::HasKey(const std::string& key) { return Find(key) != nullptr; }

void PlayerPrefs::DeleteKey(const std::string& key) { state().values.erase(key); }

void PlayerPrefs::DeleteAll() { state().values = json::object(); }

bool PlayerPrefs::Save() {
  PrefsState& s = state();
  if (s.dataDir.empty()) {
    Log::Error("PlayerPrefs: Save called before Open; nothing written");
    return false;
  }
  PrefsFileSystem& disk = CurrentFileSystem();
  const fs::path main = MainPath();
  const fs::path backup = BackupPath();
  const fs::path temp = TempPath();

  if (std::error_code e = disk.CreateDirectories(s.dataDir)) {
    return SaveFailed("creating directory " + s.dataDir.string(), e);
  }
  if (std::error_code e = disk.Write(temp, s.values.dump(2) + "\n")) return SaveFailed("writing " + temp.string(), e);
  if (std::error_code e = disk.Flush(temp)) return SaveFailed("flushing " + temp.string(), e);
  // An unreadable file goes to <name>.corrupt rather than becoming the backup, which would both
  // replace a good backup and leave it to be overwritten by the next save.
  while (!s.unreadable.empty()) {
    const fs::path& path = s.unreadable.back();
    const fs::path aside = WithSuffix(path, ".corrupt");
    std::error_code e = disk.Rename(path, aside);
    if (e && e != std::errc::no_such_file_or_directory) {
      return SaveFailed("renaming " + path.string() + " to " + aside.string(), e);
    }
    s.unreadable.pop_back();
  }
  // From here until the next rename only the backup holds the old values, which Open falls back to.
  if (std::error_code e = disk.Rename(main, backup); e && e != std::errc::no_such_file_or_directory) {
    return SaveFailed("renaming " + main.string() + " to " + backup.string(), e);
  }
  if (std::error_code e = disk.Rename(temp, main)) {
    return SaveFailed("renaming " + temp.string() + " to " + main.string(), e);
  }
  if (std::error_code e = disk.Flush(s.dataDir)) return SaveFailed("flushing directory " + s.dataDir.string(), e);
  return true;
}

void PlayerPrefs::SetFileSystemForTests(PrefsFileSystem* fileSystem) { state().fileSystem = fileSystem; }

}  // namespace engine
