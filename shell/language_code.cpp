#include "shell/language_code.h"

#include <array>
#include <charconv>

namespace Texts {

namespace {
constexpr std::array<std::string_view, static_cast<int>(LanguageCode::Count)> kNames = {"EN", "ES", "PT",
                                                                                        "IT", "FR", "DE"};
constexpr std::array<std::string_view, static_cast<int>(LanguageCode::Count)> kOwnNames = {
    "English", "Español", "Português", "Italiano", "Français", "Deutsch"};
}  // namespace

std::string_view LanguageOwnName(LanguageCode code) {
  const int i = static_cast<int>(code);
  return i >= 0 && i < static_cast<int>(kOwnNames.size()) ? kOwnNames[i] : std::string_view();
}

std::string_view LanguageCodeName(LanguageCode code) {
  const int i = static_cast<int>(code);
  return i >= 0 && i < static_cast<int>(kNames.size()) ? kNames[i] : std::string_view();
}

std::optional<LanguageCode> ParseLanguageCode(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (name == kNames[i]) return static_cast<LanguageCode>(i);
  int value = 0;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  if (error == std::errc() && end == name.data() + name.size() && !name.empty() && value >= 0 &&
      value < static_cast<int>(LanguageCode::Count))
    return static_cast<LanguageCode>(value);
  return std::nullopt;
}

}  // namespace Texts
