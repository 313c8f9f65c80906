#include "shell/csv_reader.h"

#include <regex>

namespace Texts {

namespace {

// Pieces of TEXT between the matches of SEPARATOR, keeping empty pieces (a trailing one too).
std::vector<std::string> Split(std::string_view text, const std::regex& separator) {
  std::vector<std::string> pieces;
  auto begin = text.begin();
  for (std::cregex_iterator it(text.data(), text.data() + text.size(), separator), end; it != end; ++it) {
    pieces.emplace_back(begin, text.begin() + it->position());
    begin = text.begin() + it->position() + it->length();
  }
  pieces.emplace_back(begin, text.end());
  return pieces;
}

std::string TrimQuotes(const std::string& cell) {
  const size_t first = cell.find_first_not_of(CSVReader::TRIM_CHARS);
  if (first == std::string::npos) return {};
  return cell.substr(first, cell.find_last_not_of(CSVReader::TRIM_CHARS) - first + 1);
}

}  // namespace

std::vector<CSVReader::Row> CSVReader::Read(std::string_view text) {
  // A spreadsheet's byte-order mark would otherwise become part of the first column's name.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  static const std::regex lineSplit(LINE_SPLIT_RE);
  static const std::regex cellSplit(SPLIT_RE);
  const std::vector<std::string> lines = Split(text, lineSplit);
  std::vector<Row> rows;
  if (lines.size() <= 1) return rows;
  const std::vector<std::string> header = Split(lines[0], cellSplit);
  for (size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const std::vector<std::string> cells = Split(lines[i], cellSplit);
    if (cells.empty() || cells[0].empty()) continue;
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
