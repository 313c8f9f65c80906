// The languages the text table carries, one column each, and their column names.
#pragma once

#include <optional>
#include <string_view>

namespace Texts {

enum class LanguageCode { EN = 0, ES = 1, PT = 2, IT = 3, FR = 4, DE = 5, Count = 6 };

// "EN" … "DE"; empty for Count or a value out of range.
std::string_view LanguageCodeName(LanguageCode code);
// The language's name in itself ("English", "Español" …), as the language selector shows it.
std::string_view LanguageOwnName(LanguageCode code);
// A column name as a language: the exact, case-sensitive name, or the whole number of its value.
std::optional<LanguageCode> ParseLanguageCode(std::string_view name);

}  // namespace Texts
