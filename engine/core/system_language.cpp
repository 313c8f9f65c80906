#include "engine/core/system_language.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/application.h"

namespace engine {

namespace {

constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},    {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"ca", "Catalan"},
    {"cs", "Czech"},      {"da", "Danish"},    {"de", "German"},     {"el", "Greek"},     {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"},  {"eu", "Basque"},     {"fi", "Finnish"},   {"fo", "Faroese"},
    {"fr", "French"},     {"he", "Hebrew"},    {"hi", "Hindi"},      {"hu", "Hungarian"}, {"id", "Indonesian"},
    {"is", "Icelandic"},  {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},    {"lt", "Lithuanian"},
    {"lv", "Latvian"},    {"nb", "Norwegian"}, {"nl", "Dutch"},      {"no", "Norwegian"}, {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sk", "Slovak"},    {"sl", "Slovenian"},
    {"sr", "Serbian"},    {"sv", "Swedish"},   {"th", "Thai"},       {"tr", "Turkish"},   {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

// Regions named after the language where people tell the variants apart.
constexpr std::pair<std::string_view, std::string_view> kRegions[] = {
    {"BR", "Brazil"}, {"PT", "Portugal"}, {"MX", "Mexico"}, {"CN", "Simplified"}, {"TW", "Traditional"},
};

std::string_view Lookup(std::string_view key, const auto& table) {
  for (const auto& [code, name] : table)
    if (code == key) return name;
  return {};
}

}  // namespace

std::string SystemLanguage::Name() { return NameOf(Application::systemLanguage); }

std::string SystemLanguage::NameOf(std::string_view code) {
  std::string language(code.substr(0, std::min(code.find_first_of("-_."), code.size())));
  std::transform(language.begin(), language.end(), language.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::string_view name = Lookup(language, kLanguages);
  if (name.empty()) return "Unknown";
  std::string result(name);
  if (language.size() < code.size() && (code[language.size()] == '-' || code[language.size()] == '_')) {
    std::string region(code.substr(language.size() + 1, 2));
    std::transform(region.begin(), region.end(), region.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (std::string_view place = Lookup(region, kRegions); !place.empty()) result += " (" + std::string(place) + ")";
  }
  return result;
}

}  // namespace engine
