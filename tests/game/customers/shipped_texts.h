// The shipped text table, read straight from content/texts.csv.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/texts.h"

namespace forno_test {

inline Texts::Texts ShippedTexts() {
  std::ifstream file(std::filesystem::path(FORNO_SOURCE_DIR) / "content/texts.csv", std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return Texts::Texts::Build(Texts::CSVReader::Read(text.str()));
}

}  // namespace forno_test
