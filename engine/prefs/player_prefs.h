// The game's saved settings and progress: typed values under string keys, kept in memory and
// written to <dataDir>/prefs.json when Save() is called. Main thread only.
//
// The file is one indented JSON object whose value kinds carry the types: an integer is an Int,
// a number with a decimal point or exponent a Float, a string a String. Values of any other kind
// (or numbers outside int or float range), e.g. from a hand-edited file, are kept as they are and
// written back on Save, but no Get function reads them: TypeOf says Other.
//
// Save writes prefs.json.tmp, flushes it to disk, keeps the current prefs.json as prefs.json.bak
// and renames the temporary over prefs.json, so a crash at any moment leaves a complete file under
// prefs.json or, failing that, prefs.json.bak. Open falls back the same way. A file Open cannot
// read stays untouched until the next Save, which first moves it aside to <its name>.corrupt
// (replacing an older one there) so that it can still be recovered by hand.
#pragma once

#include <string>

namespace engine {

class PrefsFileSystem;

class PlayerPrefs {
 public:
  enum class Type { None, Int, Float, String, Other };

  // Sets the data directory and loads its prefs.json (or the backup), replacing all values in
  // memory. A missing file is a first launch: no values, no log line.
  static void Open(const std::string& dataDir);
  // Forgets the values and the data directory without saving.
  static void Close();

  // Keys and strings must be valid UTF-8 and floats finite, else the call logs an error and
  // stores nothing: the file could not hold them.
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, std::string value);

  // The stored value, or DEF when the key is missing or holds another type.
  static int GetInt(const std::string& key, int def = 0);
  static float GetFloat(const std::string& key, float def = 0.0f);
  static std::string GetString(const std::string& key, std::string def = "");

  static Type TypeOf(const std::string& key);
  // True for any stored value, Other ones included.
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Writes every value to disk. On failure logs one error naming the path and the failing step,
  // returns false and keeps the values, so a later Save can still succeed.
  static bool Save();

  // Routes file access through FILE_SYSTEM (not owned) until called again; nullptr restores the
  // real disk.
  static void SetFileSystemForTests(PrefsFileSystem* fileSystem);
};

}  // namespace engine
