#include "engine/prefs/player_prefs.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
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
  enum class Op { Write, Flush, Rename };

  void FailOn(Op op, const fs::path& path) {
    op_ = op;
    path_ = path;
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

// Something found where a prefs file should be that cannot be loaded.
struct Damage {
  const char* what;
  std::string content;
  bool directory = false;  // a directory in the file's place: reading it fails
};

const std::vector<Damage>& Damages() {
  static const std::vector<Damage> damages = {
      {"truncated", "{\n  \"coins\": 14,\n  \"na"},
      {"empty", ""},
      {"not an object", "[1, 2, 3]"},
      {"not UTF-8", "{\"name\": \"\xff\xfe\"}"},
      {"not JSON", "coins=14\n"},
      {"a directory", "", true},
  };
  return damages;
}

void Plant(const fs::path& path, const Damage& damage) {
  if (damage.directory) {
    fs::create_directories(path / "inside");
  } else {
    WriteText(path, damage.content);
  }
}

// Whether PATH still holds exactly what Plant put there.
bool Holds(const fs::path& path, const Damage& damage) {
  if (damage.directory) return fs::is_directory(path / "inside");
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
    ASSERT_TRUE(PlayerPrefs::Save());
    if (c.main) { EXPECT_TRUE(Holds(dir / "prefs.json.corrupt", *c.main)); }
    if (c.backup) { EXPECT_TRUE(Holds(dir / "prefs.json.bak.corrupt", *c.backup)); }
    Reopen(dir);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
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

}  // namespace
}  // namespace forno_test
