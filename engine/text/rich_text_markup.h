// Reads the game's text markup into runs of equally styled text. Tags: <color=#RRGGBB>,
// <color=#RRGGBBAA> or a colour name, <size=N> and <size=N%>, <b>, <wiggle> (with optional
// amp=N and freq=N), <link=ID> (a stretch a tap can find), each closed by </name> and nesting freely. A tag it does not
// know is shown as it is written, an unclosed one runs to the end, a stray closing tag is dropped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace engine {

struct TextRun {
  std::string text;  // UTF-8
  TextStyle style;
  bool operator==(const TextRun&) const = default;
};

class RichTextMarkup {
 public:
  static std::vector<TextRun> Parse(std::string_view markup, const TextStyle& base);
  // A named colour ("red", "cream", …) or #RRGGBB / #RRGGBBAA.
  static std::optional<Color> ParseColor(std::string_view text);
};

}  // namespace engine
