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
  // Lines end at CR LF, LF CR, LF or CR. A comma separates cells only where an even number of
  // double quotes follows it on its line, so a quoted cell may hold commas.
  static constexpr char QUOTE = '"';
  static constexpr char SEPARATOR = ',';
  static constexpr char TRIM_CHARS = QUOTE;

  // One line: (header name, cell) in column order, as many as both the header and the line have.
  using Row = std::vector<std::pair<std::string, std::string>>;

  // The rows of TEXT; none when it has no line after the header. Blank lines and lines whose
  // first cell is empty are skipped. FILE names the table in the log line about a line whose
  // double quotes do not pair up. Time is linear in the text.
  static std::vector<Row> Read(std::string_view text, std::string_view file = "the text table");
  // The cell of ROW under column NAME, or null when the row has none.
  static const std::string* Cell(const Row& row, std::string_view name);
};

}  // namespace Texts
