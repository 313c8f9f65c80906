#include "shell/texts.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/system_language.h"

namespace Texts {

Texts Texts::Build(const std::vector<CSVReader::Row>& rows) {
  Texts table;
  if (rows.empty() || rows.front().size() < 2 || !CSVReader::Cell(rows.front(), "Code")) return table;
  for (size_t column = 1; column < rows.front().size(); ++column) {
    const std::string& name = rows.front()[column].first;
    std::optional<LanguageCode> language = ParseLanguageCode(name);
    if (!language) continue;
    if (table.languages.contains(*language)) {
      engine::Log::Warning("Texts: the language column " + name + " appears twice; the first one is used");
      continue;
    }
    // Repeated keys are reported once, from the first language column.
    const bool report = table.languages.empty();
    std::map<std::string, std::string>& texts = table.languages[*language];
    for (const CSVReader::Row& row : rows) {
      const std::string* key = CSVReader::Cell(row, "Code");
      const std::string* text = CSVReader::Cell(row, name);
      if (!key || !text) continue;
      if (!texts.emplace(*key, *text).second && report)
        engine::Log::Warning("Texts: the key " + *key + " appears twice; the first text is used");
    }
  }
  return table;
}

std::string Texts::GetText(LanguageCode language, const std::string& textCode) const {
  if (auto map = languages.find(language); map != languages.end())
    if (auto found = map->second.find(textCode); found != map->second.end()) {
      if (!found->second.empty()) return found->second;
      Report(textCode, "has an empty " + std::string(LanguageCodeName(language)) + " text");
      return "NoTextFound";
    }
  Report(textCode, "has no " + std::string(LanguageCodeName(language)) + " text in the table");
  return textCode + " Key Not Found";
}

void Texts::Report(const std::string& textCode, const std::string& problem) const {
  if (reported_.insert(textCode).second) engine::Log::Warning("Texts: the key \"" + textCode + "\" " + problem);
}

LanguageCode Texts::GetSystemLanguage() { return LanguageOfName(engine::SystemLanguage::Name()); }

LanguageCode Texts::LanguageOfName(std::string_view name) {
  constexpr std::pair<std::string_view, LanguageCode> kOrder[] = {
      {"Spanish", LanguageCode::ES}, {"French", LanguageCode::FR},  {"Portuguese", LanguageCode::PT},
      {"German", LanguageCode::DE},  {"Italian", LanguageCode::IT},
  };
  for (const auto& [word, code] : kOrder)
    if (name.find(word) != std::string_view::npos) return code;
  return LanguageCode::EN;
}

}  // namespace Texts
