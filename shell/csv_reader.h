// Reads the comma-separated text table: one row per line after the header, cells split at
// commas outside double quotes, the quotes round each cell removed. Every cell stays a
// string, so keys and texts that look like numbers load unchanged.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Texts {

class CSVReader {
 public:
  static constexpr const char* LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";
  static constexpr const char* SPLIT_RE = ",(?=(?:[^\"]*\"[^\"]*\")*(?![^\"]*\"))";
  static constexpr char TRIM_CHARS = '"';

  // One line: (header name, cell) in column order, as many as both the header and the line have.
  using Row = std::vector<std::pair<std::string, std::string>>;

  // The rows of TEXT; none when it has no line after the header. Blank lines and lines whose
  // first cell is empty are skipped.
  static std::vector<Row> Read(std::string_view text);
  // The cell of ROW under column NAME, or null when the row has none.
  static const std::string* Cell(const Row& row, std::string_view name);
};

}  // namespace Texts
