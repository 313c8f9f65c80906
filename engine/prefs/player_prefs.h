// The game's saved settings and progress: typed values under string keys, kept in memory and
// written to <dataDir>/prefs.json when Save() is called. Main thread only (the background save
// writes its copy on a thread of its own).
//
// The file is one JSON object, one entry a line, whose value kinds carry the types: an integer is
// an Int, a number with a decimal point or exponent a Float, a string a String. Values of any other
// kind (or numbers outside int or float range), e.g. from a hand-edited file, are kept as they are
// and written back on Save, but no Get function reads them: TypeOf says Other.
//
// Save writes prefs.json.tmp, flushes it to disk, keeps the current prefs.json as prefs.json.bak
// and renames the temporary over prefs.json, so a crash at any moment leaves a complete file under
// prefs.json or, failing that, prefs.json.bak. A save with nothing changed since the last one
// writes nothing, so the backup is always the save before the last.
//
// Open falls back the same way. A file that reads but does not parse (or is nested or sized past
// sane limits) is corrupt: the next save moves it aside to <its name>.corrupt (replacing an older
// one there) so that it can still be recovered by hand. A file that is there but cannot be read
// (permissions, I/O) is never replaced: with prefs.json unreadable the session runs from the
// backup and saves over the backup only; with no readable save at all it saves nothing.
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

  // Writes every value to disk, after any background save still under way. On failure logs one
  // error naming the path and the failing step, returns false and keeps the values, so a later
  // Save can still succeed. False without a word when the session does not write (WritesToDisk).
  static bool Save();
  // Takes a copy of the values now and writes it on a worker thread, so the caller never waits on
  // the disk; a failure is logged from there. Save, Open and Close wait for it to finish.
  static void SaveInBackground();
  // True while some change has not reached the disk, e.g. after the last save failed.
  static bool HasUnsavedChanges();
  // False for a session that found a save it cannot read and no backup to run from: it keeps its
  // values in memory only, so that nothing replaces the files.
  static bool WritesToDisk();

  // Routes file access through FILE_SYSTEM (not owned) until called again; nullptr restores the
  // real disk.
  static void SetFileSystemForTests(PrefsFileSystem* fileSystem);
};

}  // namespace engine
