// The loaded text table: for each language column, the texts by key.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "shell/csv_reader.h"
#include "shell/language_code.h"

namespace Texts {

class Texts {
 public:
  std::map<LanguageCode, std::map<std::string, std::string>> languages;

  // The language maps of ROWS (as CSVReader gives them): keys from the "Code" column, one map
  // per column named after a language. Empty when the table has no such columns.
  static Texts Build(const std::vector<CSVReader::Row>& rows);

  bool empty() const { return languages.empty(); }
  // The text of TEXT_CODE, "<key> Key Not Found" when the language has none, "NoTextFound"
  // when its translation is empty; either is logged once per key.
  std::string GetText(LanguageCode language, const std::string& textCode) const;

  // The phone's language when it is one of the table's six, else EN.
  static LanguageCode GetSystemLanguage();
  // NAME is a language's English name, as the engine reports the phone's ("Portuguese (Brazil)").
  static LanguageCode LanguageOfName(std::string_view name);

 private:
  // Logs PROBLEM with TEXT_CODE the first time that key falls back.
  void Report(const std::string& textCode, const std::string& problem) const;
  mutable std::set<std::string> reported_;
};

}  // namespace Texts
