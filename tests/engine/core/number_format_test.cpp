// The number reader and writer agree with the desktop standard library's from_chars and
// to_chars, which the browser build does not have.
#include "engine/core/number_format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace forno_test {
namespace {

using namespace engine;

template <typename T>
std::optional<T> StandardParse(std::string_view text) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <typename T>
std::string StandardFormat(T value) {
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

// Same value, with -0 told from 0.
template <typename T>
bool SameValue(std::optional<T> a, std::optional<T> b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return std::memcmp(&*a, &*b, sizeof(T)) == 0;
}

const std::vector<std::string> kTexts = {
    // Plain and awkward numbers, each read exactly as the standard library reads it.
    "0", "-0", "1", "-1", "0.1", "0.30000000000000004", "1.5", ".5", "-.5", "5.", "007", "1e10", "1E10", "1e+10",
    "1e-10", "2.5e-3", "123456789012345678901234567890", "0.000000000000000000000000000001", "3.4028234663852886e38",
    "3.4028235677973366e38", "1.17549435e-38", "1e-45", "1.4e-45", "7e-46", "1.7976931348623157e308",
    "1.7976931348623159e308", "2.2250738585072014e-308", "4.9e-324", "5e-325", "1e-310", "9007199254740993",
    "0.1000000000000000055511151231257827", "2.00000000000000011102230246251565", "1e400", "-1e400", "1e-400",
    "0e999999",
    // Not numbers, or not only a number.
    "", "-", ".", "-.", "+1", " 1", "1 ", "1,5", "e5", "1e", "1e+", "1.2.3", "0x10", "inf", "-inf", "nan", "infinity",
    "1f", "--1", "١"};

TEST(NumberFormat, ReadsWhatTheStandardLibraryReads) {
  for (const std::string& text : kTexts) {
    EXPECT_TRUE(SameValue(ParseDouble(text), StandardParse<double>(text))) << "double from '" << text << "'";
    EXPECT_TRUE(SameValue(ParseFloat(text), StandardParse<float>(text))) << "float from '" << text << "'";
  }
}

TEST(NumberFormat, TakesTheLongestNumberAtTheFront) {
  struct Case {
    std::string text;
    std::optional<double> value;
    std::string rest;
  };
  const std::vector<Case> cases = {
      {"12.5px", 12.5, "px"},
      {"-3e2,4", -300, ",4"},
      {"2e", 2, "e"},
      {"2e-x", 2, "e-x"},
      {"7.e1 ", 70, " "},
      {".25.5", 0.25, ".5"},
      {"0x1", 0, "x1"},
      {"px", std::nullopt, "px"},
      {"", std::nullopt, ""},
      {"-px", std::nullopt, "-px"},
      {"1e999 1", std::nullopt, "1e999 1"},
  };
  for (const Case& c : cases) {
    std::string_view text = c.text;
    EXPECT_EQ(TakeDouble(text), c.value) << "'" << c.text << "'";
    EXPECT_EQ(text, c.rest) << "'" << c.text << "'";
    if (!c.value) continue;
    double standard = 0;
    const auto [end, ec] = std::from_chars(c.text.data(), c.text.data() + c.text.size(), standard);
    EXPECT_EQ(std::string_view(end), c.rest) << "from_chars stops elsewhere in '" << c.text << "'";
  }
}

template <typename T>
std::vector<T> AwkwardValues() {
  using limits = std::numeric_limits<T>;
  std::vector<T> values = {T(0),
                           -T(0),
                           T(1),
                           T(0.1),
                           T(1) / 3,
                           T(100),
                           T(1e7),
                           T(1e15),
                           T(1e16),
                           T(1e21),
                           T(1e22),
                           T(123456.75),
                           T(0.001),
                           T(1e-5),
                           T(1e-7),
                           limits::max(),
                           limits::min(),
                           limits::lowest(),
                           limits::denorm_min(),
                           limits::epsilon(),
                           std::nextafter(T(1), T(2)),
                           std::nextafter(T(1), T(0)),
                           limits::infinity(),
                           -limits::infinity(),
                           std::ldexp(T(1), 60),
                           std::ldexp(T(1), -60),
                           std::ldexp(T(1), 90)};
  // Powers of two, where the gap below is half the gap above.
  for (int e = -140; e <= 120; e += 7) values.push_back(std::ldexp(T(1), e));
  std::mt19937_64 random(20261224);
  using Bits = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;
  for (int i = 0; i < 5000; ++i) {
    const Bits bits = static_cast<Bits>(random());
    T value;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) values.push_back(value);
  }
  return values;
}

template <typename T>
void ExpectFormatsAsTheStandardLibrary() {
  for (T value : AwkwardValues<T>()) {
    const std::string text = FormatShortest(value);
    ASSERT_EQ(text, StandardFormat(value));
    if (std::isfinite(value)) {
      // And it reads back as the very same value.
      std::optional<T> back;
      if constexpr (sizeof(T) == 4)
        back = ParseFloat(text);
      else
        back = ParseDouble(text);
      ASSERT_TRUE(SameValue(back, std::optional<T>(value))) << text;
    }
  }
  EXPECT_EQ(FormatShortest(std::numeric_limits<T>::quiet_NaN()), "nan");
}

TEST(NumberFormat, FloatsAreWrittenShortestAsTheStandardLibraryWritesThem) {
  ExpectFormatsAsTheStandardLibrary<float>();
}

TEST(NumberFormat, DoublesAreWrittenShortestAsTheStandardLibraryWritesThem) {
  ExpectFormatsAsTheStandardLibrary<double>();
}

}  // namespace
}  // namespace forno_test
