#include "shell/csv_reader.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Texts {

namespace {

// The lines of TEXT, keeping empty ones (a trailing one too).
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t begin = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\n' && c != '\r') continue;
    lines.push_back(text.substr(begin, i - begin));
    // A break is one character or a CR LF / LF CR pair, never two of the same.
    const char pair = c == '\n' ? '\r' : '\n';
    if (i + 1 < text.size() && text[i + 1] == pair) ++i;
    begin = i + 1;
  }
  lines.push_back(text.substr(begin));
  return lines;
}

size_t CountQuotes(std::string_view line) {
  return static_cast<size_t>(std::count(line.begin(), line.end(), CSVReader::QUOTE));
}

// The cells of LINE, which holds QUOTES double quotes: a comma splits where the number of
// quotes after it is even, which that count tells as the scan passes them.
std::vector<std::string_view> SplitCells(std::string_view line, size_t quotes) {
  std::vector<std::string_view> cells;
  size_t quotesAfter = quotes;
  size_t begin = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == CSVReader::QUOTE) {
      --quotesAfter;
    } else if (line[i] == CSVReader::SEPARATOR && quotesAfter % 2 == 0) {
      cells.push_back(line.substr(begin, i - begin));
      begin = i + 1;
    }
  }
  cells.push_back(line.substr(begin));
  return cells;
}

std::string TrimQuotes(std::string_view cell) {
  const size_t first = cell.find_first_not_of(CSVReader::TRIM_CHARS);
  if (first == std::string_view::npos) return {};
  return std::string(cell.substr(first, cell.find_last_not_of(CSVReader::TRIM_CHARS) - first + 1));
}

}  // namespace

std::vector<CSVReader::Row> CSVReader::Read(std::string_view text, std::string_view file) {
  // A spreadsheet's byte-order mark would otherwise become part of the first column's name.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const std::vector<std::string_view> lines = SplitLines(text);
  std::vector<Row> rows;
  if (lines.size() <= 1) return rows;
  std::vector<std::string> header;
  for (size_t i = 0; i < lines.size(); ++i) {
    const size_t quotes = CountQuotes(lines[i]);
    if (quotes % 2 != 0)
      engine::Log::Warning("Texts: " + std::string(file) + " line " + std::to_string(i + 1) +
                           " has a double quote without its partner, so cells before it run together");
    if (i == 0) {
      for (std::string_view name : SplitCells(lines[0], quotes)) header.emplace_back(name);
      continue;
    }
    if (lines[i].empty()) continue;
    const std::vector<std::string_view> cells = SplitCells(lines[i], quotes);
    if (cells[0].empty()) continue;
    Row row;
    for (size_t j = 0; j < header.size() && j < cells.size(); ++j) row.emplace_back(header[j], TrimQuotes(cells[j]));
    rows.push_back(std::move(row));
  }
  return rows;
}

const std::string* CSVReader::Cell(const Row& row, std::string_view name) {
  for (const auto& [column, value] : row)
    if (column == name) return &value;
  return nullptr;
}

}  // namespace Texts
