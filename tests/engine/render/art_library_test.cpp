#include "engine/art/art_library.h"

#include "engine/art/sprite.h"
#include "tests/engine/render/render_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

class ArtLibraryTest : public RenderTest {};

void DrawWhole(DrawDevice& device, const ArtTexture& t, float x, float y, float w, float h) {
  ScreenQuad q;
  q.corners[0] = {x, y};
  q.corners[1] = {x + w, y};
  q.corners[2] = {x + w, y + h};
  q.corners[3] = {x, y + h};
  device.DrawQuad(t.texture, t.width, t.height, q, Color::white());
}

TEST_F(ArtLibraryTest, MissingAndBrokenArtDrawMagentaAndAreReportedOncePerFile) {
  WriteArt("broken.svg", "this is not an svg");
  LogCapture log;
  for (int frame = 0; frame < 3; ++frame)
    for (const char* art : {"art/nowhere.svg", "art/broken.svg"}) {
      ArtTexture t = ArtLibrary::Get().Texture(art, 40, 40);
      EXPECT_TRUE(t.placeholder);
      DrawWhole(device(), t, 10, 10, 40, 40);
      EXPECT_EQ(PixelAt(30, 30), (Rgb{255, 0, 255}));
      ArtLibrary::Get().NaturalSize(art);
    }
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_EQ(log.Count(LogLevel::Error, "art/nowhere.svg"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "art/broken.svg"), 1);
}

TEST_F(ArtLibraryTest, RasterisesAtTheSizeStepAndReusesIt) {
  WriteArt("box.svg", SolidSvg(50, 20, "#3366CC"));
  EXPECT_EQ(ArtLibrary::Get().NaturalSize("art/box.svg"), (Vector2{50, 20}));
  ArtTexture a = ArtLibrary::Get().Texture("art/box.svg", 100, 40);
  EXPECT_GE(a.width, 100);
  EXPECT_GE(a.height, 40);
  // A slightly different drawn size lands on the same step and texture.
  ArtTexture b = ArtLibrary::Get().Texture("art/box.svg", 101, 41);
  EXPECT_EQ(a.texture, b.texture);
  EXPECT_EQ(ArtLibrary::Get().textureCount(), 1u);
  DrawWhole(device(), a, 0, 0, 100, 40);
  EXPECT_EQ(PixelAt(50, 20), (Rgb{0x33, 0x66, 0xCC}));
}

TEST_F(ArtLibraryTest, SizeStepsGrowByAQuarterOctaveAtMost) {
  for (int px : {1, 16, 17, 100, 540, 1080, 2000}) {
    SCOPED_TRACE(px);
    int step = ArtLibrary::SizeStep(px);
    EXPECT_GE(step, px);
    EXPECT_LE(step, std::max(16, static_cast<int>(px * 1.19f) + 1));
  }
}

TEST_F(ArtLibraryTest, SpriteSizesComeFromTheArtRegionAndPixelsPerUnit) {
  WriteArt("sheet.svg", SolidSvg(200, 100, "#FFFFFF"));
  Sprite whole("art/sheet.svg");
  EXPECT_EQ(whole.WorldSize(), (Vector2{2, 1}));
  Sprite part = whole;
  part.region = Sprite::Region{100, 50, 100, 50};
  part.pixelsPerUnit = 50;
  EXPECT_EQ(part.WorldSize(), (Vector2{2, 1}));
  float u0, v0, u1, v1;
  part.UV(u0, v0, u1, v1);
  EXPECT_FLOAT_EQ(u0, 0.5f);
  EXPECT_FLOAT_EQ(v0, 0.5f);
  EXPECT_FLOAT_EQ(u1, 1.0f);
  EXPECT_FLOAT_EQ(v1, 1.0f);
}

}  // namespace
}  // namespace forno_test
