// A designer data file written for a test, in a fresh folder: as given, or the shipped file
// with a patch merged over it or one field changed (so that one field at a time can be broken).
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "tests/support/temp_dir.h"

namespace forno_test {

class DesignerFile {
 public:
  // NAME as under content/, e.g. "data/box.json".
  explicit DesignerFile(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  std::string shipped() const { return std::string(FORNO_SOURCE_DIR) + "/content/" + name_; }
  // Writes TEXT and gives its path.
  std::string Write(const std::string& text) const {
    const std::string path = (dir_.path() / "data.json").string();
    std::ofstream(path) << text;
    return path;
  }
  // Writes the shipped file with PATCH merged over it and gives its path.
  std::string Patched(const std::string& patch) const {
    nlohmann::json json = nlohmann::json::parse(std::ifstream(shipped()));
    json.merge_patch(nlohmann::json::parse(patch));
    return Write(json.dump());
  }
  // Writes the shipped file with the field at POINTER (e.g. "/ribbon/radius") set to VALUE.
  std::string With(const std::string& pointer, const nlohmann::json& value) const {
    nlohmann::json json = nlohmann::json::parse(std::ifstream(shipped()));
    json[nlohmann::json::json_pointer(pointer)] = value;
    return Write(json.dump());
  }
  std::string missing() const { return (dir_.path() / "none.json").string(); }

 private:
  std::string name_;
  TempDir dir_;
};

// LOG holds one error line and nothing else, naming the file NAME and its FIELD.
inline void ExpectOneErrorNaming(const engine::LogCapture& log, const std::string& name, const std::string& field) {
  ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, name), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "'" + field + "'"), 1);
}

}  // namespace forno_test
