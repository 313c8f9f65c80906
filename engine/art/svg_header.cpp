#include "engine/art/svg_header.h"

#include "engine/core/number_format.h"

namespace engine {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

void SkipSpace(std::string_view& s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
}

// Drops TEXT up to and including END; false when END never comes.
bool SkipPast(std::string_view& s, std::string_view end) {
  const size_t at = s.find(end);
  if (at == std::string_view::npos) return false;
  s.remove_prefix(at + end.size());
  return true;
}

// The prolog before the root: declarations, comments and a doctype (without an inner subset).
bool SkipProlog(std::string_view& s) {
  if (s.starts_with("\xEF\xBB\xBF")) s.remove_prefix(3);
  for (;;) {
    SkipSpace(s);
    if (s.starts_with("<?")) {
      if (!SkipPast(s, "?>")) return false;
    } else if (s.starts_with("<!--")) {
      if (!SkipPast(s, "-->")) return false;
    } else if (s.starts_with("<!DOCTYPE") || s.starts_with("<!doctype")) {
      if (!SkipPast(s, ">")) return false;
    } else {
      return true;
    }
  }
}

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':' ||
         c == '-' || c == '.';
}

// A number at the front of S, taken off it.
std::optional<double> Number(std::string_view& s) {
  SkipSpace(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  return TakeDouble(s);
}

// A length in pixels: a plain number or one in px; other units and percentages cannot be told.
std::optional<double> Length(std::string_view s) {
  std::optional<double> v = Number(s);
  if (!v) return std::nullopt;
  if (s.starts_with("px")) s.remove_prefix(2);
  SkipSpace(s);
  if (!s.empty() || *v <= 0) return std::nullopt;
  return v;
}

struct ViewBox {
  double width = 0, height = 0;
};

std::optional<ViewBox> ReadViewBox(std::string_view s) {
  double v[4];
  for (int i = 0; i < 4; ++i) {
    SkipSpace(s);
    if (i > 0 && !s.empty() && s.front() == ',') s.remove_prefix(1);
    std::optional<double> n = Number(s);
    if (!n) return std::nullopt;
    v[i] = *n;
  }
  SkipSpace(s);
  if (!s.empty() || v[2] <= 0 || v[3] <= 0) return std::nullopt;
  return ViewBox{v[2], v[3]};
}

}  // namespace

SvgHeader ReadSvgHeader(std::string_view text) {
  SvgHeader header;
  std::string_view s = text;
  if (!SkipProlog(s) || !s.starts_with("<svg")) return header;
  s.remove_prefix(4);
  if (s.empty() || !(IsSpace(s.front()) || s.front() == '>' || s.front() == '/')) return header;

  std::optional<std::string_view> width, height, viewBox;
  bool selfClosed = false;
  for (;;) {
    SkipSpace(s);
    if (s.empty()) return header;
    if (s.front() == '>') break;
    if (s.starts_with("/>")) {
      selfClosed = true;
      break;
    }
    size_t n = 0;
    while (n < s.size() && IsNameChar(s[n])) ++n;
    if (n == 0) return header;
    const std::string_view name = s.substr(0, n);
    s.remove_prefix(n);
    SkipSpace(s);
    if (s.empty() || s.front() != '=') return header;
    s.remove_prefix(1);
    SkipSpace(s);
    if (s.empty() || (s.front() != '"' && s.front() != '\'')) return header;
    const char quote = s.front();
    s.remove_prefix(1);
    const size_t close = s.find(quote);
    if (close == std::string_view::npos) return header;
    const std::string_view value = s.substr(0, close);
    if (value.find('<') != std::string_view::npos) return header;
    s.remove_prefix(close + 1);
    if (name == "width") width = value;
    if (name == "height") height = value;
    if (name == "viewBox") viewBox = value;
  }
  if (!selfClosed && s.find("</svg") == std::string_view::npos) return header;
  header.wellFormed = true;

  // As the rasteriser does: a side not given takes the viewBox's; one given but unreadable
  // leaves the size unknown.
  const std::optional<ViewBox> box = viewBox ? ReadViewBox(*viewBox) : std::nullopt;
  const auto side = [&box](const std::optional<std::string_view>& given, double ViewBox::*boxSide) {
    if (given) return Length(*given).value_or(-1.0);
    return box ? (*box).*boxSide : -1.0;
  };
  const double w = side(width, &ViewBox::width), h = side(height, &ViewBox::height);
  if (w >= 0 && h >= 0) header.size = Vector2{static_cast<float>(std::ceil(w)), static_cast<float>(std::ceil(h))};
  return header;
}

}  // namespace engine
