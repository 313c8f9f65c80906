#include "engine/text/text_block.h"

#include <gtest/gtest.h>

#include "tests/engine/render/render_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

// A text in a box at about 10 pixels per unit, styled at size 40.
struct Fitted {
  float fit;
  float width;
};

Fitted Fit(const std::string& text, float boxW, float boxH, float minSize, bool wrap = true) {
  TextBlock block;
  block.text = text;
  block.style.size = 40;
  block.minSize = minSize;
  block.wrap = wrap;
  const TextLayout& layout = block.Layout(boxW, boxH, 10);
  return {block.fitScale(), layout.width() / block.layoutScale()};  // in units, as drawn
}

class TextBlockTest : public RenderTest {};

TEST_F(TextBlockTest, BestFitShrinksALongTextIntoItsBoxDownToTheMinimum) {
  const float natural = Fit("Geschlossen", 0, 0, 0).width;
  ASSERT_GT(natural, 100);
  struct Case {
    const char* what;
    float boxW, minSize;
    float fit;  // expected share, or 0 for "shrunk to fit"
  };
  const Case cases[] = {
      {"fits as styled", natural + 10, 20, 1},
      {"off without a minimum", natural / 2, 0, 1},
      {"stops at the minimum", natural / 4, 20, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(Fit("Geschlossen", c.boxW, 60, c.minSize).fit, c.fit, 1e-4);
  }
  const Fitted shrunk = Fit("Geschlossen", natural * 0.7f, 60, 10);
  EXPECT_LT(shrunk.fit, 0.75f);
  EXPECT_GT(shrunk.fit, 0.6f) << "no smaller than it needs";
  EXPECT_LE(shrunk.width, natural * 0.7f + 0.05f);
}

TEST_F(TextBlockTest, BestFitShrinksWrappedLinesUntilTheyFitTheHeight) {
  TextBlock block;
  block.text = "Are you sure you want to leave the shop now?";
  block.style.size = 40;
  block.minSize = 10;
  const float lineHeight = block.Layout(0, 0, 16).height() / 16;
  const TextLayout& layout = block.Layout(400, lineHeight * 2, 16);
  EXPECT_LT(block.fitScale(), 1);
  EXPECT_FLOAT_EQ(block.layoutScale(), 16) << "drawn at the box's scale";
  EXPECT_LE(layout.height() / 16, lineHeight * 2 + 0.1f);
  EXPECT_LE(layout.width() / 16, 400 + 0.1f);
}

}  // namespace
}  // namespace forno_test
