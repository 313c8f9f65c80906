// Reading and writing decimal numbers without the floating-point std::from_chars/std::to_chars,
// which the browser build's standard library lacks: one implementation for every build. Reads
// take the same form from_chars does ([-]digits[.digits][e[±]digits], no '+', no spaces) and
// accept only finite results; the program runs in the "C" locale, so '.' is the decimal point.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The whole of TEXT as a number; nullopt for anything else, or for a value beyond the type's range.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// The longest number at the front of TEXT, taken off it; nullopt, with TEXT unchanged, when
// there is none.
std::optional<double> TakeDouble(std::string_view& text);

// The shortest text that reads back as exactly VALUE (the nearest such when several are as
// short), laid out as std::to_chars lays it out: fixed unless scientific is shorter.
std::string FormatShortest(float value);
std::string FormatShortest(double value);

}  // namespace engine
