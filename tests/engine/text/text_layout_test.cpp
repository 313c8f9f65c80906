#include "engine/text/text_layout.h"

#include <filesystem>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_painter.h"
#include "engine/text/world_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "tests/engine/render/render_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

class TextTest : public RenderTest {
 protected:
  static TextLayout Lay(const std::string& markup, float width, TextStyle style = {}) {
    TextLayoutSettings s;
    s.width = width;
    TextLayout layout;
    layout.Build(RichTextMarkup::Parse(markup, style), s);
    return layout;
  }
  static float Advance(const std::string& text) { return Lay(text, 0).width(); }

  // Columns of the canvas that hold dark ink in rows Y0..Y1.
  std::pair<int, int> InkSpan(int y0, int y1) const {
    int lo = -1, hi = -1;
    for (int x = 0; x < surface()->w; ++x)
      for (int y = y0; y < y1; ++y)
        if (PixelAt(x, y).r < 128) {
          if (lo < 0) lo = x;
          hi = x;
          break;
        }
    return {lo, hi};
  }
};

TEST_F(TextTest, WrapsAtSpacesToTheWidthAndBreaksLongWords) {
  const float word = Advance("pizza");
  const float space = Advance("pizza pizza") - 2 * word;
  struct Case {
    const char* text;
    float width;
    int lines;
  } cases[] = {
      {"pizza pizza pizza", 0, 1},                                                          // no width: no wrapping
      {"pizza pizza pizza", 10 * word, 1}, {"pizza pizza pizza", 2 * word + space + 1, 2},  // two words fit on a line
      {"pizza pizza pizza", word + 1, 3},  {"pizza\npizza", 10 * word, 2},
      {"pizzapizzapizza", 2 * word, 2},  // one long word breaks where it must
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
    TextLayout layout = Lay(c.text, c.width);
    EXPECT_EQ(layout.lineCount(), c.lines);
    if (c.width > 0) { EXPECT_LE(layout.width(), c.width + 0.5f); }
  }
}

TEST_F(TextTest, InterfaceTextAlignsInItsRect) {
  auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Canvas>();
  auto* rt =
      static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("Text", canvas->transform())->transform());
  rt->SetSizeDelta({1000, 200});  // pixels 20..520 across
  auto* text = rt->gameObject()->AddComponent<RichText>();
  text->block.text = "<b>Forno</b>";
  text->block.style.size = 80;
  text->block.style.color = Color::black();
  WriteArt("white.svg", SolidSvg(10, 10, "#FFFFFF"));
  auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  camera->backgroundColor = Color::white();
  const struct {
    HorizontalAlign align;
    int minLeft, maxLeft, minRight, maxRight;
  } cases[] = {
      {HorizontalAlign::Left, 20, 30, 100, 300},
      {HorizontalAlign::Center, 100, 260, 280, 440},
      {HorizontalAlign::Right, 240, 440, 505, 520},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.align));
    text->block.horizontal = c.align;
    DrawFrame();
    auto [left, right] = InkSpan(430, 530);
    EXPECT_GE(left, c.minLeft);
    EXPECT_LE(left, c.maxLeft);
    EXPECT_GE(right, c.minRight);
    EXPECT_LE(right, c.maxRight);
  }
}

TEST_F(TextTest, WorldTextSortsWithTheSprites) {
  SortingLayers::SetOrder({"Default", "Labels"});
  WriteArt("white.svg", SolidSvg(100, 100, "#FFFFFF"));
  auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  camera->orthographicSize = 5;
  camera->backgroundColor = Color::white();
  auto* board = GameObject::Create("Board")->AddComponent<SpriteRenderer>();
  board->sprite = "art/white.svg";
  board->sprite.pixelsPerUnit = 25;  // 4 units square
  board->sortingLayerName = "Labels";
  board->sortingOrder = 1;
  auto* label = GameObject::Create("Label")->AddComponent<WorldText>();
  label->SetText("<b>MMM</b>");
  label->block.style.size = 1;
  label->block.style.color = Color::black();
  label->sortingLayerName = "Labels";
  DrawFrame();
  EXPECT_EQ(InkSpan(460, 500).first, -1);  // under the board
  label->sortingOrder = 2;
  DrawFrame();
  auto [left, right] = InkSpan(460, 500);
  EXPECT_GT(left, 100);  // centred on the transform
  EXPECT_LT(right, 440);
  EXPECT_NEAR((left + right) / 2, 270, 12);
}

TEST_F(TextTest, BoldUsesTheFamilysBoldFaceOrThickensTheRegularOne) {
  // Bold shows as more ink for the same words.
  auto ink = [this](const std::string& markup) {
    device().Clear(Color::white());
    TextStyle style;
    style.color = Color::black();
    TextPainter::Draw(device(), Lay(markup, 0, style), Matrix2D::TRS({20, 100}, 0, {1, 1}), Color::white(), 0);
    int dark = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 540; ++x) dark += PixelAt(x, y).r < 128;
    return dark;
  };
  EXPECT_TRUE(FontLibrary::Get().hasBoldFace());
  EXPECT_GT(ink("<b>Bold words</b>"), ink("Bold words") * 11 / 10);
  // A font with no bold file beside it is thickened instead.
  const std::filesystem::path alone = content().path() / "Plain.ttf";
  std::filesystem::copy_file(FontLibrary::Get().regularPath(), alone);
  FontLibrary::Get().SetOverride(alone.string());
  GlyphCache::Get().Clear();
  GlyphCache::Get().Bind(renderer());
  EXPECT_EQ(FontLibrary::Get().regularPath(), alone.string());
  EXPECT_FALSE(FontLibrary::Get().hasBoldFace());
  EXPECT_GT(ink("<b>Bold words</b>"), ink("Bold words") * 11 / 10);
  FontLibrary::Get().SetOverride("");
}

TEST_F(TextTest, AMissingFontFileFallsBackToTheInstalledOne) {
  LogCapture log;
  FontLibrary::Get().SetOverride("/no/such/font.ttf");
  EXPECT_FALSE(FontLibrary::Get().regularPath().empty());
  EXPECT_GT(Advance("still drawn"), 0);
  EXPECT_EQ(log.Count(LogLevel::Error, "/no/such/font.ttf"), 1);
  FontLibrary::Get().SetOverride("");
}

TEST_F(TextTest, WigglingLettersMoveEachOnTheirOwn) {
  TextStyle style;
  TextLayout layout = Lay("<wiggle>ab</wiggle>c", 0, style);
  ASSERT_EQ(layout.glyphs().size(), 3u);
  const PlacedGlyph& a = layout.glyphs()[0];
  const PlacedGlyph& b = layout.glyphs()[1];
  EXPECT_NE(TextPainter::WiggleOffset(a, 0.3f), TextPainter::WiggleOffset(b, 0.3f));
  EXPECT_NE(TextPainter::WiggleOffset(a, 0.3f), TextPainter::WiggleOffset(a, 0.5f));
  EXPECT_EQ(TextPainter::WiggleOffset(layout.glyphs()[2], 0.3f), (Vector2{}));
}

}  // namespace
}  // namespace forno_test
