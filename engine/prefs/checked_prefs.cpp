#include "engine/prefs/checked_prefs.h"

#include <climits>

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"

namespace engine {
namespace {

const char* Describe(PlayerPrefs::Type t) {
  switch (t) {
    case PlayerPrefs::Type::Int: return "a whole number";
    case PlayerPrefs::Type::Float: return "a real number";
    case PlayerPrefs::Type::String: return "a text";
    case PlayerPrefs::Type::Other: return "an unreadable value";
    case PlayerPrefs::Type::None: break;
  }
  return "nothing";
}

void WarnWrongType(const std::string& key, PlayerPrefs::Type found, const char* wanted, const std::string& def) {
  Log::Warning("Stored value '" + key + "' is " + Describe(found) + ", not " + wanted + "; using " + def);
}

template <typename T>
T NotNegative(const std::string& key, T value) {
  if (value >= 0) return value;
  Log::Warning("Stored value '" + key + "' is " + std::to_string(value) + ", below 0; using 0");
  return 0;
}

}  // namespace

int ReadStoredInt(const std::string& key, int def) {
  PlayerPrefs::Type t = PlayerPrefs::TypeOf(key);
  if (t == PlayerPrefs::Type::None) return def;
  if (t == PlayerPrefs::Type::Int) return PlayerPrefs::GetInt(key, def);
  WarnWrongType(key, t, "a whole number", std::to_string(def));
  return def;
}

float ReadStoredFloat(const std::string& key, float def) {
  PlayerPrefs::Type t = PlayerPrefs::TypeOf(key);
  if (t == PlayerPrefs::Type::None) return def;
  if (t == PlayerPrefs::Type::Float) return PlayerPrefs::GetFloat(key, def);
  if (t == PlayerPrefs::Type::Int) return static_cast<float>(PlayerPrefs::GetInt(key, 0));
  WarnWrongType(key, t, "a number", std::to_string(def));
  return def;
}

std::string ReadStoredString(const std::string& key, const std::string& def) {
  PlayerPrefs::Type t = PlayerPrefs::TypeOf(key);
  if (t == PlayerPrefs::Type::None) return def;
  if (t == PlayerPrefs::Type::String) return PlayerPrefs::GetString(key, def);
  WarnWrongType(key, t, "a text", "'" + def + "'");
  return def;
}

int ReadStoredCount(const std::string& key) { return NotNegative(key, ReadStoredInt(key, 0)); }

float ReadStoredAmount(const std::string& key, float def) { return NotNegative(key, ReadStoredFloat(key, def)); }

int CountUp(int count) { return count < INT_MAX ? count + 1 : INT_MAX; }

}  // namespace engine
