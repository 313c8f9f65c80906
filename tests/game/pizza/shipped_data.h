// The pizza station's designer files as shipped, with one field changed and written to a
// temporary folder: how the data tests put one absurd value into an otherwise good file.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "tests/support/temp_dir.h"

namespace forno_test {

class ShippedDataTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEcho(false); }

  static std::string Shipped(const std::string& file) {
    return std::string(FORNO_SOURCE_DIR) + "/content/data/" + file;
  }
  // content/data/FILE with the field at POINTER (e.g. "/ribbon/radius") set to VALUE, written
  // under the temporary folder; returns its path.
  std::string With(const std::string& file, const std::string& pointer, const nlohmann::json& value) {
    nlohmann::json j = nlohmann::json::parse(std::ifstream(Shipped(file)));
    j[nlohmann::json::json_pointer(pointer)] = value;
    const std::string path = (dir.path() / file).string();
    std::ofstream(path) << j.dump();
    return path;
  }
  // The one error line LOG holds about FIELD of the file named NAME, if that is all it holds.
  static void ExpectOneLineNaming(const engine::LogCapture& log, const std::string& name, const std::string& field) {
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, name), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "'" + field + "'"), 1);
  }

  TempDir dir;
};

}  // namespace forno_test
