#include "engine/text/rich_text_markup.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/number_format.h"

namespace engine {

namespace {

struct NamedColor {
  const char* name;
  uint32_t rgb;
};
// The plain names plus the game's warm palette, so texts can say "tomato" not "#E5482F".
constexpr NamedColor kNamed[] = {
    {"white", 0xFFFFFF},  {"black", 0x000000},  {"red", 0xE53935},    {"green", 0x43A047},   {"blue", 0x1E88E5},
    {"yellow", 0xFDD835}, {"orange", 0xFB8C00}, {"purple", 0x8E24AA}, {"pink", 0xF06292},    {"brown", 0x795548},
    {"grey", 0x9E9E9E},   {"gray", 0x9E9E9E},   {"cyan", 0x00ACC1},   {"magenta", 0xFF00FF}, {"tomato", 0xE5482F},
    {"cream", 0xFFF3DC},  {"crust", 0xE0A458},  {"basil", 0x4C9A2A},  {"cheese", 0xFFD35C},  {"ink", 0x3B2418},
};

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// One open tag: its name and what it does to the style beneath it.
struct Open {
  std::string name;
  std::optional<Color> color;
  std::optional<float> size;
  std::optional<float> sizePercent;
  std::optional<float> amp;
  std::optional<float> freq;
  std::optional<std::string> link;
};

// "name", "name=value" or "name a=1 b=2"; nullopt for anything else or an unknown tag.
std::optional<Open> ParseOpen(std::string_view body) {
  Open open;
  size_t nameEnd = body.find_first_of("= ");
  open.name = Lower(body.substr(0, nameEnd));
  std::string_view rest = nameEnd == std::string_view::npos ? std::string_view{} : body.substr(nameEnd);
  if (open.name == "b") return rest.empty() ? std::optional(open) : std::nullopt;
  if (open.name == "color" || open.name == "size" || open.name == "link") {
    if (rest.size() < 2 || rest[0] != '=') return std::nullopt;
    std::string_view value = rest.substr(1);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    if (open.name == "link") {
      if (value.empty()) return std::nullopt;
      open.link = std::string(value);
      return open;
    }
    if (open.name == "color") {
      open.color = RichTextMarkup::ParseColor(value);
      return open.color ? std::optional(open) : std::nullopt;
    }
    bool percent = !value.empty() && value.back() == '%';
    auto n = ParseFloat(percent ? value.substr(0, value.size() - 1) : value);
    if (!n || *n <= 0) return std::nullopt;
    (percent ? open.sizePercent : open.size) = *n;
    return open;
  }
  if (open.name == "wiggle") {
    while (!rest.empty()) {
      if (rest[0] == ' ') {
        rest.remove_prefix(1);
        continue;
      }
      size_t end = rest.find(' ');
      std::string_view attr = rest.substr(0, end);
      rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
      size_t eq = attr.find('=');
      if (eq == std::string_view::npos) return std::nullopt;
      std::string key = Lower(attr.substr(0, eq));
      auto n = ParseFloat(attr.substr(eq + 1));
      if (!n || *n < 0) return std::nullopt;
      if (key == "amp")
        open.amp = n;
      else if (key == "freq")
        open.freq = n;
      else
        return std::nullopt;
    }
    return open;
  }
  return std::nullopt;
}

bool KnownName(std::string_view name) {
  return name == "b" || name == "color" || name == "size" || name == "wiggle" || name == "link";
}

// The open tags, one stack per name. Tags of different names change different fields, and a
// closing tag ends the innermost of its name, so each field's value is the top of its stack:
// opening and closing cost the same however deep the nesting.
class OpenTags {
 public:
  explicit OpenTags(const TextStyle& base) : base_(base) {}

  void Push(const Open& o) {
    if (o.name == "b") ++bold_;
    if (o.color) colors_.push_back(*o.color);
    if (o.link) links_.push_back(*o.link);
    if (o.size || o.sizePercent) {
      const float below = sizes_.empty() ? base_.size : sizes_.back();
      sizes_.push_back(o.size ? *o.size : below * *o.sizePercent / 100.0f);
    }
    if (o.name == "wiggle") {
      const Wiggle below = wiggles_.empty() ? Wiggle{base_.wiggleAmplitude, base_.wiggleFrequency} : wiggles_.back();
      wiggles_.push_back({o.amp.value_or(below.amplitude), o.freq.value_or(below.frequency)});
    }
  }
  // Ends the innermost open tag called NAME; false when none is open.
  bool Pop(std::string_view name) {
    if (name == "b") {
      if (bold_ == 0) return false;
      --bold_;
      return true;
    }
    if (name == "color") return PopBack(colors_);
    if (name == "size") return PopBack(sizes_);
    if (name == "link") return PopBack(links_);
    return PopBack(wiggles_);
  }
  TextStyle Style() const {
    TextStyle style = base_;
    if (bold_ > 0) style.bold = true;
    if (!colors_.empty()) style.color = colors_.back();
    if (!sizes_.empty()) style.size = sizes_.back();
    if (!links_.empty()) style.link = links_.back();
    if (!wiggles_.empty()) {
      style.wiggle = true;
      style.wiggleAmplitude = wiggles_.back().amplitude;
      style.wiggleFrequency = wiggles_.back().frequency;
    }
    return style;
  }

 private:
  struct Wiggle {
    float amplitude;
    float frequency;
  };
  template <typename T>
  static bool PopBack(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }

  TextStyle base_;
  size_t bold_ = 0;
  std::vector<Color> colors_;
  std::vector<float> sizes_;  // the size each open size tag gives
  std::vector<std::string> links_;
  std::vector<Wiggle> wiggles_;
};

// The first position of C at or after FROM in TEXT (its size when none), remembered so that
// asking again from further on rescans nothing it has passed.
class NextOf {
 public:
  NextOf(std::string_view text, char c) : text_(text), c_(c) {}
  size_t From(size_t from) {
    if (!found_ || at_ < from) {
      at_ = std::min(text_.find(c_, from), text_.size());
      found_ = true;
    }
    return at_;
  }

 private:
  std::string_view text_;
  char c_;
  size_t at_ = 0;
  bool found_ = false;
};

}  // namespace

std::optional<Color> RichTextMarkup::ParseColor(std::string_view text) {
  if (!text.empty() && text[0] == '#') {
    std::string_view hex = text.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    uint32_t v = 0;
    auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
    if (ec != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    return hex.size() == 6 ? Color::FromRGB(v) : Color::FromRGBA(v);
  }
  std::string name = Lower(text);
  for (const NamedColor& c : kNamed)
    if (name == c.name) return Color::FromRGB(c.rgb);
  return std::nullopt;
}

std::vector<TextRun> RichTextMarkup::Parse(std::string_view markup, const TextStyle& base) {
  std::vector<TextRun> runs;
  OpenTags open(base);
  TextStyle style = base;
  std::string pending;
  NextOf nextClose(markup, '>');
  NextOf nextOpen(markup, '<');

  auto flush = [&] {
    if (pending.empty()) return;
    if (!runs.empty() && runs.back().style == style)
      runs.back().text += pending;
    else
      runs.push_back({pending, style});
    pending.clear();
  };

  size_t i = 0;
  while (i < markup.size()) {
    // A '<' before the next '>' means this one was plain text.
    const size_t close = markup[i] == '<' ? nextClose.From(i + 1) : markup.size();
    if (close == markup.size() || nextOpen.From(i + 1) < close) {
      pending += markup[i++];
      continue;
    }
    std::string_view body = markup.substr(i + 1, close - i - 1);
    if (!body.empty() && body[0] == '/') {
      std::string name = Lower(body.substr(1));
      if (KnownName(name)) {
        // The innermost open tag of that name ends; with none open the tag is dropped.
        flush();
        if (open.Pop(name)) style = open.Style();
        i = close + 1;
        continue;
      }
    } else if (auto tag = ParseOpen(body)) {
      flush();
      open.Push(*tag);
      style = open.Style();
      i = close + 1;
      continue;
    }
    pending.append(markup.substr(i, close - i + 1));
    i = close + 1;
  }
  flush();
  return runs;
}

}  // namespace engine
