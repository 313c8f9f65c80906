#include "engine/text/rich_text_markup.h"

#include <gtest/gtest.h>

namespace forno_test {
namespace {

using namespace engine;

// A run as the tests write it: text, colour, size, bold, wiggle.
struct Expect {
  std::string text;
  uint32_t rgb = 0xFFFFFF;
  float size = 40;
  bool bold = false;
  bool wiggle = false;
};

struct Case {
  const char* markup;
  std::vector<Expect> runs;
};

TextStyle Base() {
  TextStyle s;
  s.color = Color::white();
  s.size = 40;
  return s;
}

uint32_t Rgb(Color c) {
  auto ch = [](float v) { return static_cast<uint32_t>(v * 255.0f + 0.5f); };
  return (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

TEST(RichTextMarkup, ParsesTagsIntoStyledRuns) {
  const Case cases[] = {
      {"plain", {{"plain"}}},
      {"a <b>bold</b> word", {{"a "}, {"bold", 0xFFFFFF, 40, true}, {" word"}}},
      {"<color=#FF0000>red</color>", {{"red", 0xFF0000}}},
      {"<color=#00FF0080>half</color>", {{"half", 0x00FF00}}},
      {"<color=tomato>t</color>", {{"t", 0xE5482F}}},
      {"<size=20>small</size>", {{"small", 0xFFFFFF, 20}}},
      {"<size=150%>big</size>", {{"big", 0xFFFFFF, 60}}},
      {"<wiggle>hi</wiggle>", {{"hi", 0xFFFFFF, 40, false, true}}},
      {"<wiggle amp=3 freq=1.5>hi</wiggle>", {{"hi", 0xFFFFFF, 40, false, true}}},
      // Nesting: the inner tag adds to the outer one, and the outer comes back after it.
      {"<b>x<color=#0000FF>y</color>z</b>",
       {{"x", 0xFFFFFF, 40, true}, {"y", 0x0000FF, 40, true}, {"z", 0xFFFFFF, 40, true}}},
      {"<size=50%><size=50%>q</size>r</size>", {{"q", 0xFFFFFF, 10}, {"r", 0xFFFFFF, 20}}},
      {"<size=20><b>a<size=50%>b</size>c</b>d</size>",
       {{"a", 0xFFFFFF, 20, true}, {"b", 0xFFFFFF, 10, true}, {"c", 0xFFFFFF, 20, true}, {"d", 0xFFFFFF, 20}}},
      {"<b><b>x</b>y</b>z", {{"xy", 0xFFFFFF, 40, true}, {"z"}}},
      // A closing tag ends the innermost of its name, even below tags of other names.
      {"<color=#FF0000><b>x</color>y</b>", {{"x", 0xFF0000, 40, true}, {"y", 0xFFFFFF, 40, true}}},
      {"<color=#FF0000><color=#0000FF>x</color>y</color>z", {{"x", 0x0000FF}, {"y", 0xFF0000}, {"z"}}},
      // Unknown tags and bad values stay as text.
      {"<i>x</i>", {{"<i>x</i>"}}},
      {"<color=nope>x</color>", {{"<color=nope>x"}}},
      {"<size=-3>x", {{"<size=-3>x"}}},
      {"<wiggle speed=2>x", {{"<wiggle speed=2>x"}}},
      {"a < b > c", {{"a < b > c"}}},
      {"1 <2 <b>3</b>", {{"1 <2 "}, {"3", 0xFFFFFF, 40, true}}},
      // Unclosed tags run to the end; stray closing tags vanish.
      {"<b>bold to the end", {{"bold to the end", 0xFFFFFF, 40, true}}},
      {"no</b> stray</color>", {{"no stray"}}},
      {"<b>x</color>y</b>", {{"xy", 0xFFFFFF, 40, true}}},
      {"", {}},
      {"<b></b>", {}},
      {"Größe, <b>Käse</b>", {{"Größe, "}, {"Käse", 0xFFFFFF, 40, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.markup);
    std::vector<TextRun> runs = RichTextMarkup::Parse(c.markup, Base());
    ASSERT_EQ(runs.size(), c.runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].text);
      EXPECT_EQ(Rgb(runs[i].style.color), c.runs[i].rgb);
      EXPECT_FLOAT_EQ(runs[i].style.size, c.runs[i].size);
      EXPECT_EQ(runs[i].style.bold, c.runs[i].bold);
      EXPECT_EQ(runs[i].style.wiggle, c.runs[i].wiggle);
    }
  }
}

TEST(RichTextMarkup, ReadsColourAlphaAndWiggleAttributes) {
  auto runs = RichTextMarkup::Parse("<color=#11223380><wiggle amp=3 freq=1.5>a</wiggle></color>", Base());
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_NEAR(runs[0].style.color.a, 128.0f / 255.0f, 1e-6);
  EXPECT_FLOAT_EQ(runs[0].style.wiggleAmplitude, 3);
  EXPECT_FLOAT_EQ(runs[0].style.wiggleFrequency, 1.5f);
}

TEST(RichTextMarkup, ALinkMarksItsStretchWithItsIdentifier) {
  auto runs = RichTextMarkup::Parse("see <link=\"privacy\"><b>the policy</b></link> now", Base());
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].style.link, "");
  EXPECT_EQ(runs[1].style.link, "privacy");
  EXPECT_TRUE(runs[1].style.bold);
  EXPECT_EQ(runs[2].style.link, "");
  ASSERT_EQ(RichTextMarkup::Parse("<link=>x", Base()).size(), 1u);
  EXPECT_EQ(RichTextMarkup::Parse("<link=>x", Base())[0].text, "<link=>x") << "a link without a target is text";
}

// An inner wiggle keeps what the outer one set and it did not.
TEST(RichTextMarkup, NestedWigglesInheritTheirAttributes) {
  auto runs = RichTextMarkup::Parse("<wiggle amp=3><wiggle freq=4>a</wiggle>b</wiggle>c", Base());
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_FLOAT_EQ(runs[0].style.wiggleAmplitude, 3);
  EXPECT_FLOAT_EQ(runs[0].style.wiggleFrequency, 4);
  EXPECT_FLOAT_EQ(runs[1].style.wiggleAmplitude, 3);
  EXPECT_FLOAT_EQ(runs[1].style.wiggleFrequency, Base().wiggleFrequency);
  EXPECT_EQ(runs[2].style, Base());
}

}  // namespace
}  // namespace forno_test
