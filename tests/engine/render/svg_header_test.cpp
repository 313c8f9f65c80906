#include "engine/art/svg_header.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace forno_test {
namespace {

using namespace engine;

struct HeaderCase {
  const char* name;
  std::string text;
  bool wellFormed;
  std::optional<Vector2> size;
};

TEST(SvgHeader, ReadsTheRootsSizeOrSaysItCannot) {
  const std::string body = "><rect width='1' height='1'/></svg>";
  const HeaderCase cases[] = {
      {"width and height", "<svg width='160' height='110'" + body, true, Vector2{160, 110}},
      {"in px, double quotes", "<svg width=\"20px\" height=\" 30px \"" + body, true, Vector2{20, 30}},
      {"fractions round up", "<svg width='10.2' height='3.9'" + body, true, Vector2{11, 4}},
      {"viewBox alone", "<svg viewBox='0 0 300 200'" + body, true, Vector2{300, 200}},
      {"viewBox with commas", "<svg viewBox='-5,-5,40,50'" + body, true, Vector2{40, 50}},
      {"one side from the viewBox", "<svg width='64' viewBox='0 0 32 16'" + body, true, Vector2{64, 16}},
      {"after a prolog",
       "\xEF\xBB\xBF<?xml version='1.0'?>\n<!-- made by hand -->\n<!DOCTYPE svg>\n<svg "
       "xmlns='http://www.w3.org/2000/svg' width='8' height='9'" +
           body,
       true, Vector2{8, 9}},
      {"self-closed root", "<svg width='5' height='6'/>", true, Vector2{5, 6}},
      {"units cannot tell", "<svg width='10mm' height='10mm'" + body, true, std::nullopt},
      {"percent cannot tell", "<svg width='100%' height='100%'" + body, true, std::nullopt},
      {"no size at all", "<svg" + body, true, std::nullopt},
      {"zero size cannot tell", "<svg width='0' height='10'" + body, true, std::nullopt},
      {"not an svg", "this is not an svg", false, std::nullopt},
      {"another root", "<html><svg width='1' height='1'></svg></html>", false, std::nullopt},
      {"a longer tag name", "<svgx width='1' height='1'></svgx>", false, std::nullopt},
      {"root never closed", "<svg width='10' height='10'", false, std::nullopt},
      {"attribute never closed", "<svg width='10 height='10'>", false, std::nullopt},
      {"no closing tag", "<svg width='10' height='10'><rect", false, std::nullopt},
      {"value without quotes", "<svg width=10 height=10></svg>", false, std::nullopt},
      {"empty", "", false, std::nullopt},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    const SvgHeader header = ReadSvgHeader(c.text);
    EXPECT_EQ(header.wellFormed, c.wellFormed);
    EXPECT_EQ(header.size, c.size);
  }
}

}  // namespace
}  // namespace forno_test
