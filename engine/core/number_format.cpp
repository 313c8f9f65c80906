#include "engine/core/number_format.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace engine {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the longest number at the front of S, 0 when there is none. An exponent
// counts only when it has digits, so "2e" is the number 2 followed by an 'e'.
size_t NumberLength(std::string_view s) {
  size_t i = 0;
  auto digits = [&] {
    const size_t from = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    return i - from;
  };
  if (i < s.size() && s[i] == '-') ++i;
  size_t count = digits();
  if (i < s.size() && s[i] == '.') {
    ++i;
    count += digits();
  }
  if (count == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && IsDigit(s[j])) {
      i = j;
      digits();
    }
  }
  return i;
}

// NUMBER, already known to be one, as a T: strtod and strtof round correctly in both C
// libraries the game is built with. Beyond the type's range (or below its smallest
// subnormal, for a non-zero number) it is refused.
template <typename T>
std::optional<T> Convert(std::string_view number) {
  const std::string text(number);
  errno = 0;
  T value;
  if constexpr (std::is_same_v<T, float>)
    value = std::strtof(text.c_str(), nullptr);
  else
    value = std::strtod(text.c_str(), nullptr);
  if (!std::isfinite(value) || (errno == ERANGE && value == 0)) return std::nullopt;
  return value;
}

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
  if (text.empty() || NumberLength(text) != text.size()) return std::nullopt;
  return Convert<T>(text);
}

// VALUE's digits as MANTISSA × 10^EXPONENT, with no trailing zeros in MANTISSA.
struct Decimal {
  uint64_t mantissa = 0;
  int exponent = 0;
};

template <typename T>
bool ReadsBackAs(Decimal d, T value) {
  char text[48];
  std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(d.mantissa), d.exponent);
  return Convert<T>(text) == value;
}

// The shortest decimal that reads back as positive finite VALUE. At each length the correctly
// rounded one is the nearest; where the gap below a power of two is half the gap above it, it
// can miss while its upper neighbour still reads back, so that one is tried too.
template <typename T>
Decimal Shortest(T value) {
  constexpr int kMaxDigits = std::numeric_limits<T>::max_digits10;
  for (int digits = 1;; ++digits) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
    Decimal d;
    const char* p = text;
    for (; *p && *p != 'e'; ++p)
      if (IsDigit(*p)) d.mantissa = d.mantissa * 10 + static_cast<uint64_t>(*p - '0');
    d.exponent = std::atoi(p + 1) - (digits - 1);
    if (digits < kMaxDigits && !ReadsBackAs(d, value)) {
      const Decimal up{d.mantissa + 1, d.exponent};
      const Decimal down{d.mantissa - 1, d.exponent};
      if (ReadsBackAs(up, value))
        d = up;
      else if (ReadsBackAs(down, value))
        d = down;
      else
        continue;
    }
    while (d.mantissa % 10 == 0) {
      d.mantissa /= 10;
      ++d.exponent;
    }
    return d;
  }
}

template <typename T>
std::string Format(T value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  const Decimal d = Shortest(std::fabs(value));
  const std::string digits = std::to_string(d.mantissa);
  const int count = static_cast<int>(digits.size());
  const int point = count + d.exponent;  // digits before the decimal point, in the fixed form

  std::string fixed;
  if (d.exponent >= 0)
    fixed = digits + std::string(static_cast<size_t>(d.exponent), '0');
  else if (point > 0)
    fixed = digits.substr(0, static_cast<size_t>(point)) + "." + digits.substr(static_cast<size_t>(point));
  else
    fixed = "0." + std::string(static_cast<size_t>(-point), '0') + digits;

  const int power = point - 1;
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%c%02d", power < 0 ? '-' : '+', std::abs(power));
  std::string scientific = digits.substr(0, 1);
  if (count > 1) scientific += "." + digits.substr(1);
  scientific += exponent;
  if (fixed.size() > scientific.size()) return sign + scientific;
  // A whole number in the fixed form shows all its digits, as to_chars does, not the zeros
  // the shortest form would pad with.
  if (d.exponent > 0) {
    char whole[400];
    std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(std::fabs(value)));
    fixed = whole;
  }
  return sign + fixed;
}

}  // namespace

std::optional<double> ParseDouble(std::string_view text) { return ParseWhole<double>(text); }

std::optional<float> ParseFloat(std::string_view text) { return ParseWhole<float>(text); }

std::optional<double> TakeDouble(std::string_view& text) {
  const size_t length = NumberLength(text);
  if (length == 0) return std::nullopt;
  std::optional<double> value = Convert<double>(text.substr(0, length));
  if (value) text.remove_prefix(length);
  return value;
}

std::string FormatShortest(float value) { return Format(value); }

std::string FormatShortest(double value) { return Format(value); }

}  // namespace engine
