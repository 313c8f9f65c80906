#include "engine/prefs/player_prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/posix_prefs_file_system.h"
#include "tests/support/temp_dir.h"

namespace forno_test {
namespace {

using namespace engine;

namespace fs = std::filesystem;
using nlohmann::json;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The object a reader would find at PATH, or nothing when it is missing or incomplete.
std::optional<json> ReadObject(const fs::path& path) {
  json parsed = json::parse(ReadText(path), nullptr, false);
  if (!parsed.is_object()) return std::nullopt;
  return parsed;
}

// The real disk, except that one chosen operation on one path fails. A failing write leaves half
// the data behind, as a full disk or a crash would.
class FaultyFileSystem : public PosixPrefsFileSystem {
 public:
  enum class Op { Read, Write, Flush, Rename };

  // ERROR is what a failing Read reports; the other operations report their usual errors.
  void FailOn(Op op, const fs::path& path, std::errc error = std::errc::io_error) {
    op_ = op;
    path_ = path;
    readError_ = error;
  }

  std::error_code Read(const fs::path& path, std::string& contents, size_t maxBytes) override {
    if (Fails(Op::Read, path)) return std::make_error_code(readError_);
    return PosixPrefsFileSystem::Read(path, contents, maxBytes);
  }

  std::error_code Write(const fs::path& path, std::string_view data) override {
    if (!Fails(Op::Write, path)) return PosixPrefsFileSystem::Write(path, data);
    PosixPrefsFileSystem::Write(path, data.substr(0, data.size() / 2));
    return std::make_error_code(std::errc::no_space_on_device);
  }
  std::error_code Flush(const fs::path& path) override {
    if (Fails(Op::Flush, path)) return std::make_error_code(std::errc::io_error);
    return PosixPrefsFileSystem::Flush(path);
  }
  // Matched on the destination, which tells the two renames of a save apart.
  std::error_code Rename(const fs::path& from, const fs::path& to) override {
    if (Fails(Op::Rename, to)) return std::make_error_code(std::errc::io_error);
    return PosixPrefsFileSystem::Rename(from, to);
  }

 private:
  bool Fails(Op op, const fs::path& path) const { return op == op_ && path == path_; }

  Op op_ = Op::Write;
  fs::path path_;
  std::errc readError_ = std::errc::io_error;
};

// The real disk, except that writes wait until the test lets them through.
class GatedFileSystem : public PosixPrefsFileSystem {
 public:
  std::error_code Write(const fs::path& path, std::string_view data) override {
    std::unique_lock lock(mutex_);
    ++writes_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
    return PosixPrefsFileSystem::Write(path, data);
  }
  void WaitForWrites(int count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this, count] { return writes_ >= count; });
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int writes_ = 0;
  bool open_ = false;
};

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    PlayerPrefs::Close();
  }

  void TearDown() override {
    PlayerPrefs::SetFileSystemForTests(nullptr);
    PlayerPrefs::Close();
  }

  static void Reopen(const fs::path& dir) {
    PlayerPrefs::Close();
    PlayerPrefs::Open(dir.string());
  }

  TempDir temp_;
  const fs::path dir_ = temp_.path();
};

// Something found where a prefs file should be that reads but does not parse.
struct Damage {
  const char* what;
  std::string content;
};

const std::vector<Damage>& Damages() {
  static const std::vector<Damage> damages = {
      {"truncated", "{\n  \"coins\": 14,\n  \"na"},
      {"empty", ""},
      {"not an object", "[1, 2, 3]"},
      {"not UTF-8", "{\"name\": \"\xff\xfe\"}"},
      {"not JSON", "coins=14\n"},
      {"nested too deep", "{\"deep\": " + std::string(100000, '[') + std::string(100000, ']') + "}"},
      {"too large", "{\"big\": \"" + std::string(size_t{8} << 20, 'x') + "\"}"},
  };
  return damages;
}

void Plant(const fs::path& path, const Damage& damage) { WriteText(path, damage.content); }

// Whether PATH still holds exactly what Plant put there.
bool Holds(const fs::path& path, const Damage& damage) {
  return fs::is_regular_file(path) && ReadText(path) == damage.content;
}

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndReload) {
  using Value = std::variant<int, float, std::string>;
  const std::vector<std::pair<std::string, Value>> entries = {
      {"zero", 0},
      {"negative", -42},
      {"smallest int", INT_MIN},
      {"largest int", INT_MAX},
      {"whole float", 2.0f},
      {"negative float", -0.5f},
      {"tenth", 0.1f},
      {"tiny", 1e-7f},
      {"largest float", FLT_MAX},
      {"empty", std::string()},
      {"unicode", std::string("Grüße, 日本語, 😀")},
      {"escapes", std::string("say \"hi\"\n\t\\")},
      {"embedded nul", std::string("a\0b", 3)},
      {"ключ ✓", std::string("unicode key")},
      {"", 5},
  };
  PlayerPrefs::Open(dir_.string());
  for (const auto& [key, value] : entries) {
    std::visit(
        [&key](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, int>) PlayerPrefs::SetInt(key, v);
          if constexpr (std::is_same_v<T, float>) PlayerPrefs::SetFloat(key, v);
          if constexpr (std::is_same_v<T, std::string>) PlayerPrefs::SetString(key, v);
        },
        value);
  }
  ASSERT_TRUE(PlayerPrefs::Save());
  Reopen(dir_);

  for (const auto& [key, value] : entries) {
    SCOPED_TRACE("key \"" + key + "\"");
    if (const int* i = std::get_if<int>(&value)) {
      EXPECT_EQ(PlayerPrefs::TypeOf(key), PlayerPrefs::Type::Int);
      EXPECT_EQ(PlayerPrefs::GetInt(key, 1), *i);
    } else if (const float* f = std::get_if<float>(&value)) {
      EXPECT_EQ(PlayerPrefs::TypeOf(key), PlayerPrefs::Type::Float);
      EXPECT_EQ(PlayerPrefs::GetFloat(key, 1.0f), *f);
    } else {
      EXPECT_EQ(PlayerPrefs::TypeOf(key), PlayerPrefs::Type::String);
      EXPECT_EQ(PlayerPrefs::GetString(key, "default"), std::get<std::string>(value));
    }
  }
}

TEST_F(PlayerPrefsTest, MissingKeysGiveTheCallersDefault) {
  PlayerPrefs::Open(dir_.string());
  EXPECT_EQ(PlayerPrefs::GetInt("absent", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetFloat("absent", 1.5f), 1.5f);
  EXPECT_EQ(PlayerPrefs::GetString("absent", "fallback"), "fallback");
  EXPECT_EQ(PlayerPrefs::TypeOf("absent"), PlayerPrefs::Type::None);
  EXPECT_FALSE(PlayerPrefs::HasKey("absent"));
}

TEST_F(PlayerPrefsTest, ReadsOfAnotherTypeGiveTheDefault) {
  PlayerPrefs::Open(dir_.string());
  PlayerPrefs::SetInt("int", 5);
  PlayerPrefs::SetFloat("float", 5.0f);
  PlayerPrefs::SetString("string", "5");

  EXPECT_EQ(PlayerPrefs::GetFloat("int", 9.5f), 9.5f);
  EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetInt("float", 9), 9);
  EXPECT_EQ(PlayerPrefs::GetString("float", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetInt("string", 9), 9);
  EXPECT_EQ(PlayerPrefs::GetFloat("string", 9.5f), 9.5f);
}

TEST_F(PlayerPrefsTest, DeletionsSurviveSaveAndReload) {
  PlayerPrefs::Open(dir_.string());
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  ASSERT_TRUE(PlayerPrefs::Save());

  PlayerPrefs::DeleteKey("a");
  ASSERT_TRUE(PlayerPrefs::Save());
  Reopen(dir_);
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

  PlayerPrefs::DeleteAll();
  ASSERT_TRUE(PlayerPrefs::Save());
  Reopen(dir_);
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, RefusesValuesTheFileCannotHold) {
  const std::vector<std::pair<const char*, std::function<void()>>> attempts = {
      {"NaN", [] { PlayerPrefs::SetFloat("kept", std::nanf("")); }},
      {"infinity", [] { PlayerPrefs::SetFloat("kept", INFINITY); }},
      {"text not UTF-8", [] { PlayerPrefs::SetString("kept", "caf\xe9"); }},
      {"key not UTF-8", [] { PlayerPrefs::SetInt("caf\xe9", 1); }},
  };
  for (const auto& [what, attempt] : attempts) {
    SCOPED_TRACE(what);
    const fs::path dir = dir_ / what;
    PlayerPrefs::Open(dir.string());
    PlayerPrefs::SetInt("kept", 1);

    LogCapture capture;
    attempt();
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(ReadObject(dir / "prefs.json"), json({{"kept", 1}}));
  }
}

TEST_F(PlayerPrefsTest, FirstLaunchCreatesTheDataDirectoryQuietly) {
  const fs::path dir = dir_ / "not" / "yet";
  LogCapture capture;
  PlayerPrefs::Open(dir.string());
  PlayerPrefs::SetInt("coins", 3);
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_TRUE(capture.lines().empty());
  EXPECT_EQ(ReadObject(dir / "prefs.json"), json({{"coins", 3}}));
}

TEST_F(PlayerPrefsTest, SaveFailingAtAnyStepLeavesACompleteFile) {
  using Op = FaultyFileSystem::Op;
  const json older = {{"coins", 50}, {"name", "older"}};
  const json old = {{"coins", 100}, {"name", "old"}};
  const json fresh = {{"coins", 200}, {"name", "new"}};
  struct Case {
    Op op;
    const char* file;  // empty: the data directory itself
    const char* step;
    const json& found;  // under prefs.json, or prefs.json.bak when that is missing
  };
  const std::vector<Case> cases = {
      {Op::Write, "prefs.json.tmp", "writing", old},   {Op::Flush, "prefs.json.tmp", "flushing", old},
      {Op::Rename, "prefs.json.bak", "renaming", old}, {Op::Rename, "prefs.json", "renaming", old},
      {Op::Flush, "", "flushing directory", fresh},
  };
  auto set = [](const json& version) {
    PlayerPrefs::SetInt("coins", version["coins"].get<int>());
    PlayerPrefs::SetString("name", version["name"].get<std::string>());
  };

  int index = 0;
  for (const Case& c : cases) {
    const fs::path dir = dir_ / std::to_string(index++);
    const fs::path failing = *c.file ? dir / c.file : dir;
    SCOPED_TRACE(std::string(c.step) + " " + failing.string());
    FaultyFileSystem faulty;
    PlayerPrefs::SetFileSystemForTests(&faulty);
    PlayerPrefs::Open(dir.string());
    set(older);
    ASSERT_TRUE(PlayerPrefs::Save());
    set(old);
    ASSERT_TRUE(PlayerPrefs::Save());

    set(fresh);
    faulty.FailOn(c.op, failing);
    {
      LogCapture capture;
      EXPECT_FALSE(PlayerPrefs::Save());
      EXPECT_EQ(capture.Count(LogLevel::Error), 1);
      EXPECT_EQ(capture.Count(LogLevel::Error, c.step), 1);
      EXPECT_EQ(capture.Count(LogLevel::Error, failing.string() + " failed"), 1);
    }
    std::optional<json> found = ReadObject(dir / "prefs.json");
    if (!fs::exists(dir / "prefs.json")) found = ReadObject(dir / "prefs.json.bak");
    EXPECT_EQ(found, c.found);
    EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp")) << "a failed save cleans up after itself";

    faulty.FailOn(c.op, {});
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetFileSystemForTests(nullptr);
    Reopen(dir);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 200);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "new");
  }
}

TEST_F(PlayerPrefsTest, UnwritableDataDirectoryKeepsValuesForALaterSave) {
  const fs::path blocker = dir_ / "blocked";
  const fs::path dir = blocker / "data";
  WriteText(blocker, "a file where a directory should be");
  PlayerPrefs::Open(dir.string());
  PlayerPrefs::SetInt("coins", 12);
  PlayerPrefs::SetString("name", "kept");
  {
    LogCapture capture;
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_EQ(capture.Count(LogLevel::Error, "creating directory " + dir.string()), 1);
  }
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 12);

  fs::remove(blocker);
  ASSERT_TRUE(PlayerPrefs::Save());
  Reopen(dir);
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 12);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "kept");
}

TEST_F(PlayerPrefsTest, DamagedFileFallsBackToTheBackupAndIsKept) {
  for (const Damage& damage : Damages()) {
    SCOPED_TRACE(damage.what);
    const fs::path dir = dir_ / damage.what;
    const fs::path main = dir / "prefs.json";
    WriteText(dir / "prefs.json.bak", R"({"coins": 7})");
    Plant(main, damage);
    {
      LogCapture capture;
      PlayerPrefs::Open(dir.string());
      EXPECT_EQ(capture.Count(LogLevel::Error), 1);
      EXPECT_EQ(capture.Count(LogLevel::Error, main.string()), 1);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 7);

    PlayerPrefs::SetInt("coins", 8);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(Holds(dir / "prefs.json.corrupt", damage));
    EXPECT_EQ(ReadObject(dir / "prefs.json.bak"), json({{"coins", 7}}));
    EXPECT_EQ(ReadObject(main), json({{"coins", 8}}));
  }
}

TEST_F(PlayerPrefsTest, DamagedFilesWithoutAGoodBackupStartEmptyAndAreKept) {
  const Damage truncated{"truncated", "{\"coins\": 1"};
  const Damage notJson{"not JSON", "coins=14\n"};
  struct Case {
    const char* what;
    const Damage* main;    // nullptr: missing
    const Damage* backup;  // nullptr: missing
  };
  const std::vector<Case> cases = {
      {"damaged file, no backup", &truncated, nullptr},
      {"damaged file and backup", &truncated, &notJson},
      {"no file, damaged backup", nullptr, &notJson},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = dir_ / c.what;
    const fs::path main = dir / "prefs.json";
    const fs::path backup = dir / "prefs.json.bak";
    if (c.main) Plant(main, *c.main);
    if (c.backup) Plant(backup, *c.backup);
    {
      LogCapture capture;
      PlayerPrefs::Open(dir.string());
      EXPECT_EQ(capture.Count(LogLevel::Error), 1);
      if (c.main) { EXPECT_EQ(capture.Count(LogLevel::Error, main.string() + ":"), 1); }
      if (c.backup) { EXPECT_EQ(capture.Count(LogLevel::Error, backup.string() + ":"), 1); }
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));

    // Two saves: the second would overwrite a damaged file kept as the backup.
    PlayerPrefs::SetInt("coins", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("coins", 4);
    ASSERT_TRUE(PlayerPrefs::Save());
    if (c.main) { EXPECT_TRUE(Holds(dir / "prefs.json.corrupt", *c.main)); }
    if (c.backup) { EXPECT_TRUE(Holds(dir / "prefs.json.bak.corrupt", *c.backup)); }
    Reopen(dir);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 4);
  }
}

TEST_F(PlayerPrefsTest, MissingFileBesideABackupLoadsTheBackup) {
  WriteText(dir_ / "prefs.json.bak", R"({"coins": 7})");
  LogCapture capture;
  PlayerPrefs::Open(dir_.string());
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 7);
  EXPECT_EQ(capture.Count(LogLevel::Error), 0);
  EXPECT_EQ(capture.Count(LogLevel::Warning, (dir_ / "prefs.json.bak").string()), 1);
}

TEST_F(PlayerPrefsTest, ValuesOfOtherKindsAreUnreadableButSurviveASave) {
  const std::string text = R"({
    "coins": 5,
    "flag": true,
    "nothing": null,
    "list": [1, "two"],
    "nested": {"a": 1.5},
    "beyond int": 4294967296,
    "beyond int below": -2147483649,
    "beyond unsigned 64": 18446744073709551615,
    "beyond float": 1e300
  })";
  const json original = json::parse(text);
  WriteText(dir_ / "prefs.json", text);
  PlayerPrefs::Open(dir_.string());
  for (const auto& [key, value] : original.items()) {
    if (key == "coins") continue;
    SCOPED_TRACE(key);
    EXPECT_EQ(PlayerPrefs::TypeOf(key), PlayerPrefs::Type::Other);
    EXPECT_TRUE(PlayerPrefs::HasKey(key));
    EXPECT_EQ(PlayerPrefs::GetInt(key, -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat(key, -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString(key, "d"), "d");
  }

  PlayerPrefs::SetInt("coins", 6);
  ASSERT_TRUE(PlayerPrefs::Save());
  json expected = original;
  expected["coins"] = 6;
  EXPECT_EQ(ReadObject(dir_ / "prefs.json"), expected);
}

TEST_F(PlayerPrefsTest, ASaveWithNothingNewKeepsTheSaveBeforeAsTheBackup) {
  PlayerPrefs::Open(dir_.string());
  PlayerPrefs::SetInt("coins", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::SetInt("coins", 2);
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::SetInt("coins", 2);  // the same value again changes nothing
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(ReadObject(dir_ / "prefs.json"), json({{"coins", 2}}));
  EXPECT_EQ(ReadObject(dir_ / "prefs.json.bak"), json({{"coins", 1}}));
}

TEST_F(PlayerPrefsTest, TheSavedFileGrowsLinearlyWithItsContent) {
  std::string nested = "1";
  for (int level = 0; level < 30; ++level) nested = (level % 2 ? "[" : "{\"k\": ") + nested + (level % 2 ? "]" : "}");
  WriteText(dir_ / "prefs.json", "{\"nested\": " + nested + "}");
  PlayerPrefs::Open(dir_.string());
  for (int i = 0; i < 50; ++i) PlayerPrefs::SetInt("key " + std::to_string(i), i);
  ASSERT_TRUE(PlayerPrefs::Save());

  const std::optional<json> saved = ReadObject(dir_ / "prefs.json");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->at("nested"), json::parse(nested));
  // One entry a line: a line break, an indent and a space after the colon beyond the compact form.
  EXPECT_LE(ReadText(dir_ / "prefs.json").size(), saved->dump().size() + 4 * saved->size() + 2);
}

// A save that is there but cannot be read is kept exactly as it is: the game runs from the
// backup and saves there, and finds the file again once it reads.
TEST_F(PlayerPrefsTest, AFileThatCannotBeReadIsNeverReplaced) {
  using Op = FaultyFileSystem::Op;
  const std::vector<std::pair<const char*, std::errc>> errors = {
      {"permission denied", std::errc::permission_denied},
      {"I/O error", std::errc::io_error},
      {"too many open files", std::errc::too_many_files_open},
  };
  for (const auto& [what, error] : errors) {
    SCOPED_TRACE(what);
    const fs::path dir = dir_ / what;
    const fs::path main = dir / "prefs.json";
    const std::string intact = R"({"coins": 9})";
    WriteText(main, intact);
    WriteText(dir / "prefs.json.bak", R"({"coins": 7})");
    FaultyFileSystem faulty;
    faulty.FailOn(Op::Read, main, error);
    PlayerPrefs::SetFileSystemForTests(&faulty);
    {
      LogCapture capture;
      PlayerPrefs::Open(dir.string());
      EXPECT_EQ(capture.Count(LogLevel::Error), 1);
      EXPECT_EQ(capture.Count(LogLevel::Error, "cannot read " + main.string()), 1);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 7);

    for (int coins : {8, 10}) {
      PlayerPrefs::SetInt("coins", coins);
      ASSERT_TRUE(PlayerPrefs::Save());
      Reopen(dir);
      EXPECT_EQ(PlayerPrefs::GetInt("coins"), coins) << "the backup carries the progress";
    }
    EXPECT_EQ(ReadText(main), intact);
    EXPECT_FALSE(fs::exists(dir / "prefs.json.corrupt"));

    PlayerPrefs::SetFileSystemForTests(nullptr);
    Reopen(dir);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 9) << "once it reads, the file is there as it was";
  }
}

TEST_F(PlayerPrefsTest, ADirectoryInTheFilesPlaceIsLeftAlone) {
  const fs::path main = dir_ / "prefs.json";
  fs::create_directories(main / "inside");
  WriteText(dir_ / "prefs.json.bak", R"({"coins": 7})");
  PlayerPrefs::Open(dir_.string());
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 7);
  PlayerPrefs::SetInt("coins", 8);
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_TRUE(fs::is_directory(main / "inside"));
  EXPECT_EQ(ReadObject(dir_ / "prefs.json.bak"), json({{"coins", 8}}));
}

// With nothing readable to run from, the session runs on without touching any file.
TEST_F(PlayerPrefsTest, WithoutAReadableSaveNothingIsWritten) {
  using Op = FaultyFileSystem::Op;
  const std::string intact = R"({"coins": 9})";
  const std::string damaged = "coins=14\n";
  struct Case {
    const char* what;
    const std::string* main;    // nullptr: missing
    const std::string* backup;  // nullptr: missing
    const char* unreadable;     // the file whose reads fail
  };
  const std::vector<Case> cases = {
      {"unreadable file, no backup", &intact, nullptr, "prefs.json"},
      {"unreadable file, damaged backup", &intact, &damaged, "prefs.json"},
      {"no file, unreadable backup", nullptr, &intact, "prefs.json.bak"},
      {"damaged file, unreadable backup", &damaged, &intact, "prefs.json.bak"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = dir_ / c.what;
    if (c.main) WriteText(dir / "prefs.json", *c.main);
    if (c.backup) WriteText(dir / "prefs.json.bak", *c.backup);
    FaultyFileSystem faulty;
    faulty.FailOn(Op::Read, dir / c.unreadable, std::errc::permission_denied);
    PlayerPrefs::SetFileSystemForTests(&faulty);
    {
      LogCapture capture;
      PlayerPrefs::Open(dir.string());
      EXPECT_EQ(capture.Count(LogLevel::Error), 1);
      EXPECT_EQ(capture.Count(LogLevel::Error, "cannot read " + (dir / c.unreadable).string()), 1);
      EXPECT_EQ(capture.Count(LogLevel::Error, "not be saved"), 1);
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_FALSE(PlayerPrefs::WritesToDisk());

    PlayerPrefs::SetInt("coins", 3);
    {
      LogCapture capture;
      PlayerPrefs::SaveInBackground();
      EXPECT_FALSE(PlayerPrefs::Save());
      EXPECT_FALSE(PlayerPrefs::Save());
      EXPECT_TRUE(capture.lines().empty()) << "said once, when opening";
    }
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(dir)) files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    std::vector<std::string> expected;
    if (c.main) expected.push_back("prefs.json");
    if (c.backup) expected.push_back("prefs.json.bak");
    EXPECT_EQ(files, expected);
    if (c.main) { EXPECT_EQ(ReadText(dir / "prefs.json"), *c.main); }
    if (c.backup) { EXPECT_EQ(ReadText(dir / "prefs.json.bak"), *c.backup); }
    PlayerPrefs::SetFileSystemForTests(nullptr);
  }
}

TEST_F(PlayerPrefsTest, ABackgroundSaveWritesTheValuesOfItsMomentWhileTheGameGoesOn) {
  GatedFileSystem gated;
  PlayerPrefs::SetFileSystemForTests(&gated);
  PlayerPrefs::Open(dir_.string());
  PlayerPrefs::SetInt("coins", 1);
  PlayerPrefs::SaveInBackground();
  gated.WaitForWrites(1);  // held on the disk; the caller is not
  PlayerPrefs::SetInt("coins", 2);
  PlayerPrefs::SaveInBackground();
  PlayerPrefs::SetInt("coins", 3);
  PlayerPrefs::SaveInBackground();  // replaces the waiting copy of 2
  EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
  gated.Open();
  PlayerPrefs::Close();  // lets the last write finish

  EXPECT_EQ(ReadObject(dir_ / "prefs.json"), json({{"coins", 3}}));
  EXPECT_EQ(ReadObject(dir_ / "prefs.json.bak"), json({{"coins", 1}}));
}

TEST_F(PlayerPrefsTest, AFailedBackgroundSaveIsTakenUpByTheNextSave) {
  FaultyFileSystem faulty;
  faulty.FailOn(FaultyFileSystem::Op::Write, dir_ / "prefs.json.tmp");
  PlayerPrefs::SetFileSystemForTests(&faulty);
  PlayerPrefs::Open(dir_.string());
  PlayerPrefs::SetInt("coins", 5);
  {
    LogCapture capture;
    PlayerPrefs::SaveInBackground();
    EXPECT_FALSE(PlayerPrefs::Save()) << "waits for the background save, then tries again";
    EXPECT_EQ(capture.Count(LogLevel::Error, "writing"), 2);
  }
  EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
  EXPECT_FALSE(fs::exists(dir_ / "prefs.json.tmp"));

  faulty.FailOn(FaultyFileSystem::Op::Write, {});
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
  EXPECT_EQ(ReadObject(dir_ / "prefs.json"), json({{"coins", 5}}));
}

}  // namespace
}  // namespace forno_test
