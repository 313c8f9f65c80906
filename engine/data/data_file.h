// A designer's JSON data file, read once and checked: a missing or malformed file, or a field
// that is missing or of the wrong kind, gets one error line naming the file and the field,
// and the caller's built-in default.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class DataFile {
 public:
  // Reads PATH, naming it NAME in messages (e.g. "data/progress.json").
  static DataFile Load(const std::string& path, std::string name);
  // Checks an object already in memory (a sub-object or an element of an array).
  DataFile(nlohmann::json node, std::string name);

  bool loaded() const { return loaded_; }
  const std::string& name() const { return name_; }
  bool Has(std::string_view field) const;

  float Float(std::string_view field, float def) const;
  int Int(std::string_view field, int def) const;
  bool Bool(std::string_view field, bool def) const;
  std::string String(std::string_view field, const std::string& def) const;
  // A colour written "#rrggbb" or "#rrggbbaa".
  Color Rgba(std::string_view field, Color def) const;
  // A list of numbers; the default replaces it whole when any element is not a number.
  std::vector<float> Floats(std::string_view field, const std::vector<float>& def) const;
  // A list of true/false values; the default replaces it whole when any element is not one.
  std::vector<bool> Bools(std::string_view field, const std::vector<bool>& def) const;

  // Checked reads: a value outside its bounds gets one error line saying what they are, and
  // the default. Every number a designer types should come through one of these, so that a
  // typo can never run a count or a duration out of all proportion.
  // A duration, size or share: above 0 and finite.
  float Positive(std::string_view field, float def) const;
  float AtLeast(std::string_view field, float min, float def) const;
  int AtLeast(std::string_view field, int min, int def) const;
  float InRange(std::string_view field, float lo, float hi, float def) const;
  int InRange(std::string_view field, int lo, int hi, int def) const;
  // Two numbers, each from LO to HI.
  Vector2 Pair(std::string_view field, float lo, float hi, Vector2 def) const;
  // MIN_COUNT to MAX_COUNT numbers, each from LO to HI; the default replaces the list whole.
  std::vector<float> Floats(std::string_view field, float lo, float hi, size_t minCount, size_t maxCount,
                            const std::vector<float>& def) const;
  // An object field, or an empty one (after an error line) when it is missing.
  DataFile Object(std::string_view field) const;
  // The objects of an array field; elements that are not objects are skipped with an error line.
  std::vector<DataFile> Objects(std::string_view field) const;

  // The error line for a field whose value the caller's own checks refuse; DEF says what is
  // used instead. Quiet for a file that could not be loaded, which has said so already.
  void Complain(std::string_view field, const std::string& problem,
                const std::string& def = "the built-in default") const;

 private:
  DataFile() = default;
  const nlohmann::json* Field(std::string_view field, const char* kind, const std::string& def) const;

  nlohmann::json node_ = nlohmann::json::object();
  std::string name_;
  bool loaded_ = false;
};

}  // namespace engine
