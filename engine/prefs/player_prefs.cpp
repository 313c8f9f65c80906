#include "engine/prefs/player_prefs.h"

#include <atomic>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/prefs/posix_prefs_file_system.h"

namespace engine {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Where saves go: the usual rotation, straight over the backup while prefs.json cannot be read
// (so that it is never replaced), or nowhere when no readable save was found at all.
enum class SaveTarget { Main, Backup, Nowhere };

// A copy of the values as the file will hold them, taken on the main thread.
struct Snapshot {
  std::string text;
  std::uint64_t changes = 0;
};

struct PrefsState {
  fs::path dataDir;  // empty until Open
  json values = json::object();
  std::uint64_t changes = 0;                   // bumped by every change of the values
  std::uint64_t queuedChanges = 0;             // `changes` of the last snapshot handed to the writer
  std::atomic<std::uint64_t> savedChanges{0};  // `changes` of the last save that reached the disk
  SaveTarget target = SaveTarget::Main;
  std::string notSavingReason;
  // Files Open read but could not parse; the next save moves them aside before replacing anything.
  std::vector<fs::path> corrupt;
  PrefsFileSystem* fileSystem = nullptr;  // nullptr: the real disk

  // One save at a time reaches the files, from the main thread or the writer thread.
  std::mutex diskMutex;
  // The writer thread and the snapshot it is to write next (a newer one replaces it).
  std::mutex queueMutex;
  std::condition_variable queueChanged;
  std::optional<Snapshot> pending;
  bool writing = false;
  bool stopping = false;
  std::thread writer;

  ~PrefsState() { StopWriter(); }

  // Waits until every snapshot handed over so far is on the disk (or failed to get there).
  void WaitForWriter() {
    std::unique_lock lock(queueMutex);
    queueChanged.wait(lock, [this] { return !pending && !writing; });
  }

  void StopWriter() {
    if (!writer.joinable()) return;
    {
      std::lock_guard lock(queueMutex);
      stopping = true;
    }
    queueChanged.notify_all();
    writer.join();
    stopping = false;
  }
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

// Far beyond anything the game stores; a file past them is damaged or hostile, and refusing it
// keeps the recursive writer and the memory in bounds.
constexpr size_t kMaxFileBytes = size_t{4} << 20;
constexpr int kMaxDepth = 64;

// Corrupt: read, but not a prefs file. Unreadable: there, but reading it failed.
enum class LoadResult { Loaded, Missing, Corrupt, Unreadable };

// Loads PATH into VALUES (left alone unless it loads); WHY says what is wrong otherwise.
LoadResult LoadFile(const fs::path& path, json& values, std::string& why) {
  std::string text;
  if (std::error_code error = CurrentFileSystem().Read(path, text, kMaxFileBytes)) {
    // A file where a directory should be means there is no save, not one that cannot be read.
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
      return LoadResult::Missing;
    }
    if (error == std::errc::file_too_large) {
      why = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
      return LoadResult::Corrupt;
    }
    why = error.message();
    return LoadResult::Unreadable;
  }
  // The parser itself does not recurse; the callback keeps it from building deep values at all.
  bool tooDeep = false;
  auto refuseDeep = [&tooDeep](int depth, json::parse_event_t, json&) {
    if (depth > kMaxDepth) tooDeep = true;
    return !tooDeep;
  };
  try {
    json parsed = json::parse(text, refuseDeep);
    if (tooDeep) {
      why = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
      return LoadResult::Corrupt;
    }
    if (!parsed.is_object()) {
      why = "not a JSON object";
      return LoadResult::Corrupt;
    }
    values = std::move(parsed);
    return LoadResult::Loaded;
  } catch (const json::exception& e) {
    why = e.what();
    return LoadResult::Corrupt;
  }
}

// One entry a line, each value compact: readable, and its size linear in the content.
std::string Serialize(const json& values) {
  std::string text = "{";
  const char* separator = "\n  ";
  for (const auto& [key, value] : values.items()) {
    text += separator;
    text += json(key).dump();
    text += ": ";
    text += value.dump();
    separator = ",\n  ";
  }
  text += values.empty() ? "}\n" : "\n}\n";
  return text;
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
double Widen(float value) { return ParseDouble(FormatShortest(value)).value_or(value); }

const json* Find(const std::string& key) {
  const json& values = state().values;
  auto it = values.find(key);
  return it == values.end() ? nullptr : &*it;
}

// Stores VALUE under KEY, counting it as a change only when it is one.
void Store(const std::string& key, json value) {
  json& values = state().values;
  auto it = values.find(key);
  if (it != values.end() && *it == value) return;
  values[key] = std::move(value);
  ++state().changes;
}

// The steps of a save, from the temporary file to the directory entry on the disk.
class SaveSteps {
 public:
  SaveSteps() : disk_(CurrentFileSystem()), s_(state()) {}

  bool Write(const Snapshot& snapshot) {
    std::lock_guard lock(s_.diskMutex);
    const fs::path main = MainPath();
    const fs::path temp = TempPath();
    if (Failed(disk_.CreateDirectories(s_.dataDir), "creating directory " + s_.dataDir.string())) return false;
    if (Failed(disk_.Write(temp, snapshot.text), "writing " + temp.string()) ||
        Failed(disk_.Flush(temp), "flushing " + temp.string()) || !MoveCorruptAside()) {
      return Abandon(temp);
    }
    const fs::path target = s_.target == SaveTarget::Backup ? BackupPath() : main;
    // From here until the next rename only the backup holds the old values, which Open falls back to.
    if (s_.target == SaveTarget::Main && Failed(IgnoringMissing(disk_.Rename(main, BackupPath())),
                                                "renaming " + main.string() + " to " + BackupPath().string())) {
      return Abandon(temp);
    }
    if (Failed(disk_.Rename(temp, target), "renaming " + temp.string() + " to " + target.string())) {
      return Abandon(temp);
    }
    if (Failed(disk_.Flush(s_.dataDir), "flushing directory " + s_.dataDir.string())) return false;
    std::uint64_t saved = s_.savedChanges.load();
    while (saved < snapshot.changes && !s_.savedChanges.compare_exchange_weak(saved, snapshot.changes)) {}
    return true;
  }

 private:
  static std::error_code IgnoringMissing(std::error_code error) {
    return error == std::errc::no_such_file_or_directory ? std::error_code() : error;
  }

  bool Failed(std::error_code error, const std::string& step) {
    if (!error) return false;
    Log::Error("PlayerPrefs: cannot save, " + step + " failed: " + error.message());
    return true;
  }

  // A failed save leaves no temporary behind: on a full disk it would be a useless empty file.
  bool Abandon(const fs::path& temp) {
    disk_.Remove(temp);
    return false;
  }

  // A corrupt file goes to <name>.corrupt rather than becoming the backup, which would both
  // replace a good backup and leave it to be overwritten by the next save.
  bool MoveCorruptAside() {
    while (!s_.corrupt.empty()) {
      const fs::path& path = s_.corrupt.back();
      const fs::path aside = WithSuffix(path, ".corrupt");
      if (Failed(IgnoringMissing(disk_.Rename(path, aside)), "renaming " + path.string() + " to " + aside.string())) {
        return false;
      }
      s_.corrupt.pop_back();
    }
    return true;
  }

  PrefsFileSystem& disk_;
  PrefsState& s_;
};

void WriterLoop() {
  PrefsState& s = state();
  std::unique_lock lock(s.queueMutex);
  for (;;) {
    s.queueChanged.wait(lock, [&s] { return s.pending || s.stopping; });
    if (!s.pending) return;
    Snapshot snapshot = std::move(*s.pending);
    s.pending.reset();
    s.writing = true;
    lock.unlock();
    SaveSteps().Write(snapshot);
    lock.lock();
    s.writing = false;
    s.queueChanged.notify_all();
  }
}

// Whether a save can go ahead: Open succeeded and found something it may write over.
bool CanSave() {
  PrefsState& s = state();
  if (s.dataDir.empty()) {
    Log::Error("PlayerPrefs: Save called before Open; nothing written");
    return false;
  }
  return s.target != SaveTarget::Nowhere;
}

}  // namespace

void PlayerPrefs::Open(const std::string& dataDir) {
  PrefsState& s = state();
  s.WaitForWriter();
  s.dataDir = dataDir;
  s.values = json::object();
  s.changes = 0;
  s.queuedChanges = 0;
  s.savedChanges = 0;
  s.target = SaveTarget::Main;
  s.corrupt.clear();

  const fs::path main = MainPath();
  const fs::path backup = BackupPath();
  std::string mainWhy;
  LoadResult mainResult = LoadFile(main, s.values, mainWhy);
  if (mainResult == LoadResult::Loaded) return;
  std::string backupWhy;
  LoadResult backupResult = LoadFile(backup, s.values, backupWhy);

  auto describe = [](const fs::path& path, LoadResult result, const std::string& why) {
    if (result == LoadResult::Missing) return path.string() + " is missing";
    return (result == LoadResult::Unreadable ? "cannot read " : "cannot load ") + path.string() + ": " + why;
  };
  const std::string mainProblem = describe(main, mainResult, mainWhy);
  const std::string backupProblem = describe(backup, backupResult, backupWhy);

  // A save that is there but cannot be read may be fine once read again: nothing replaces it.
  if (mainResult == LoadResult::Unreadable && backupResult == LoadResult::Loaded) {
    s.target = SaveTarget::Backup;
    Log::Error("PlayerPrefs: " + mainProblem + "; loaded " + backup.string() + " and saving there, leaving " +
               main.string() + " as it is");
    return;
  }
  if (mainResult == LoadResult::Unreadable || backupResult == LoadResult::Unreadable) {
    s.target = SaveTarget::Nowhere;
    Log::Error("PlayerPrefs: " + mainProblem + (backupResult == LoadResult::Missing ? "" : "; " + backupProblem) +
               "; starting empty, and progress will not be saved this session so that nothing replaces the files");
    return;
  }

  if (mainResult == LoadResult::Corrupt) s.corrupt.push_back(main);
  if (backupResult == LoadResult::Corrupt) s.corrupt.push_back(backup);
  switch (backupResult) {
    case LoadResult::Loaded:
      // A missing file with a backup beside it is a save cut short between its two renames.
      Log::Write(mainResult == LoadResult::Missing ? LogLevel::Warning : LogLevel::Error,
                 "PlayerPrefs: " + mainProblem + "; loaded " + backup.string());
      break;
    case LoadResult::Missing:
      if (mainResult == LoadResult::Corrupt) Log::Error("PlayerPrefs: " + mainProblem + "; no backup, starting empty");
      break;
    case LoadResult::Corrupt:
      Log::Error("PlayerPrefs: " + mainProblem + "; " + backupProblem + "; starting empty");
      break;
    case LoadResult::Unreadable: break;
  }
}

void PlayerPrefs::Close() {
  PrefsState& s = state();
  s.StopWriter();
  s.dataDir.clear();
  s.values = json::object();
  s.corrupt.clear();
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
  if (CheckKey(key)) Store(key, value);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
  if (!CheckKey(key)) return;
  if (!std::isfinite(value)) {
    Log::Error("PlayerPrefs: SetFloat(\"" + key + "\") with a value that is not finite; nothing stored");
    return;
  }
  Store(key, Widen(value));
}

void PlayerPrefs::SetString(const std::string& key, std::string value) {
  if (!CheckKey(key)) return;
  if (!IsValidUtf8(value)) {
    Log::Error("PlayerPrefs: SetString(\"" + key + "\") with text that is not valid UTF-8; nothing stored");
    return;
  }
  Store(key, std::move(value));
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

void PlayerPrefs::DeleteKey(const std::string& key) {
  if (state().values.erase(key)) ++state().changes;
}

void PlayerPrefs::DeleteAll() {
  PrefsState& s = state();
  if (s.values.empty()) return;
  s.values = json::object();
  ++s.changes;
}

bool PlayerPrefs::Save() {
  if (!CanSave()) return false;
  PrefsState& s = state();
  s.WaitForWriter();
  if (!HasUnsavedChanges()) return true;
  return SaveSteps().Write({Serialize(s.values), s.changes});
}

void PlayerPrefs::SaveInBackground() {
  if (!CanSave() || !HasUnsavedChanges()) return;
  PrefsState& s = state();
  {
    std::lock_guard lock(s.queueMutex);
    // These very values are on their way already.
    if (s.queuedChanges == s.changes && (s.pending || s.writing)) return;
    s.pending = Snapshot{Serialize(s.values), s.changes};
    s.queuedChanges = s.changes;
    if (!s.writer.joinable()) s.writer = std::thread(WriterLoop);
  }
  s.queueChanged.notify_all();
}

bool PlayerPrefs::HasUnsavedChanges() { return state().changes != state().savedChanges.load(); }

bool PlayerPrefs::WritesToDisk() { return state().target != SaveTarget::Nowhere; }

void PlayerPrefs::SetFileSystemForTests(PrefsFileSystem* fileSystem) {
  state().WaitForWriter();
  state().fileSystem = fileSystem;
}

}  // namespace engine
