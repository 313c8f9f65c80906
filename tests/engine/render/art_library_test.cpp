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

TEST_F(ArtLibraryTest, AHugeOrCorruptSvgIsBrokenAndReportedOnce) {
  WriteArt("huge.svg",
           "<svg xmlns='http://www.w3.org/2000/svg' width='20000' height='20000'><rect width='20000' "
           "height='20000' fill='#00FF00'/></svg>");
  WriteArt("corrupt.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'><path d='M0 0 L40 ");
  LogCapture log;
  const int before = ArtLibrary::rasterisations();
  for (int frame = 0; frame < 2; ++frame)
    for (const char* art : {"art/huge.svg", "art/corrupt.svg"}) {
      EXPECT_TRUE(ArtLibrary::Get().Texture(art, 40, 40).placeholder);
      EXPECT_EQ(ArtLibrary::Get().NaturalSize(art), (Vector2{64, 64}));
    }
  EXPECT_EQ(log.Count(LogLevel::Error, "art/huge.svg"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "art/corrupt.svg"), 1);
  EXPECT_EQ(ArtLibrary::rasterisations(), before);
}

TEST_F(ArtLibraryTest, NaturalSizesAreReadWithoutRasterising) {
  WriteArt("viewbox.svg",
           "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 120 80'><rect width='120' "
           "height='80' fill='#FFFFFF'/></svg>");
  WriteArt("mm.svg",
           "<svg xmlns='http://www.w3.org/2000/svg' width='10mm' height='5mm'><rect width='100%' "
           "height='100%' fill='#FFFFFF'/></svg>");
  const int before = ArtLibrary::rasterisations();
  EXPECT_EQ(ArtLibrary::Get().NaturalSize("art/viewbox.svg"), (Vector2{120, 80}));
  EXPECT_EQ(ArtLibrary::rasterisations(), before);
  // A root that cannot tell is rasterised once to learn it, at 96 dots per inch.
  const Vector2 mm = ArtLibrary::Get().NaturalSize("art/mm.svg");
  EXPECT_NEAR(mm.x, 38, 1);
  EXPECT_NEAR(mm.y, 19, 1);
  EXPECT_EQ(ArtLibrary::rasterisations(), before + 1);
}

TEST_F(ArtLibraryTest, ARasterNeverOutgrowsWhatTheScreenShows) {
  WriteArt("wall.svg", SolidSvg(1080, 1920, "#884422"));
  const ArtTexture t = ArtLibrary::Get().Texture("art/wall.svg", 1080 * 3, 1920 * 3);
  EXPECT_EQ(t.height, ArtLibrary::MaxRasterSide());
  // The screen's long side times the factor, rounded up to the next size step (a quarter octave).
  EXPECT_GE(ArtLibrary::MaxRasterSide(), static_cast<int>(960 * ArtLibrary::kScreenFactor));
  EXPECT_LE(ArtLibrary::MaxRasterSide(), static_cast<int>(960 * ArtLibrary::kScreenFactor * 1.19f));
}

TEST_F(ArtLibraryTest, AResizedPictureDrawsScaledUntilTheWorkerHasTheNewSize) {
  WriteArt("box.svg", SolidSvg(50, 50, "#3366CC"));
  const ArtTexture small = ArtLibrary::Get().Texture("art/box.svg", 50, 50);
  // Growing on screen: the old texture is drawn scaled while the new size is made.
  const ArtTexture grown = ArtLibrary::Get().Texture("art/box.svg", 200, 200);
  EXPECT_EQ(grown.texture, small.texture);
  DrawWhole(device(), grown, 0, 0, 200, 200);
  EXPECT_EQ(PixelAt(100, 100), (Rgb{0x33, 0x66, 0xCC}));
  ArtLibrary::Get().FinishPending();
  const ArtTexture sharp = ArtLibrary::Get().Texture("art/box.svg", 200, 200);
  EXPECT_NE(sharp.texture, small.texture);
  EXPECT_GE(sharp.width, 200);
  EXPECT_EQ(ArtLibrary::Get().textureCount(), 2u);
  // The small one is still there for a drawing back at the old size.
  EXPECT_EQ(ArtLibrary::Get().Texture("art/box.svg", 50, 50).texture, small.texture);
}

TEST_F(ArtLibraryTest, PreparedPicturesAreMadeOnTheWorkersAndOutliveDisuseUntilReleased) {
  WriteArt("box.svg", SolidSvg(50, 50, "#3366CC"));
  const int before = ArtLibrary::rasterisations();
  ArtLibrary::Get().Prepare("art/box.svg", 100, 100);
  // Drawn before the worker is done, the prepared picture is waited for, not made twice.
  const ArtTexture t = ArtLibrary::Get().Texture("art/box.svg", 100, 100);
  ASSERT_NE(t.texture, nullptr);
  EXPECT_GE(t.width, 100);
  ArtLibrary::Get().FinishPending();
  EXPECT_EQ(ArtLibrary::Get().textureCount(), 1u);
  // A prepared picture stays however long it goes unused, until the next scene's preparation.
  ArtLibrary::Get().Prepare("art/box.svg", 40, 40);
  ArtLibrary::Get().FinishPending();
  for (int frame = 0; frame < 400; ++frame) ArtLibrary::Get().EndFrame();
  EXPECT_EQ(ArtLibrary::Get().textureCount(), 2u);
  ArtLibrary::Get().ReleasePrepared();
  for (int frame = 0; frame < 400; ++frame) ArtLibrary::Get().EndFrame();
  EXPECT_EQ(ArtLibrary::Get().textureCount(), 0u);
  EXPECT_EQ(ArtLibrary::rasterisations() - before, 2);
}

// Past the budget the least recently drawn textures go at once; those drawn in the frame just
// ended and those the scene was prepared with stay, however far over it that leaves the library.
TEST_F(ArtLibraryTest, PastTheBudgetTheLeastRecentlyDrawnGoFirst) {
  ArtLibrary& library = ArtLibrary::Get();
  for (const char* name : {"a", "b", "c", "d"}) WriteArt(std::string(name) + ".svg", SolidSvg(100, 100, "#3366CC"));
  library.Texture("art/a.svg", 100, 100);
  const size_t one = library.textureBytes();
  library.settings.budgetBytes = one * 5 / 2;
  const ArtTexture b = library.Texture("art/b.svg", 100, 100);
  library.Texture("art/c.svg", 100, 100);
  library.EndFrame();
  EXPECT_EQ(library.textureCount(), 3u);  // all three drawn in the frame just ended
  library.Texture("art/b.svg", 100, 100);
  library.Texture("art/c.svg", 100, 100);
  library.EndFrame();
  EXPECT_EQ(library.textureCount(), 2u);  // a, drawn longest ago, went
  EXPECT_EQ(library.Texture("art/b.svg", 100, 100).texture, b.texture);
  library.Texture("art/c.svg", 100, 100);
  library.EndFrame();
  library.Prepare("art/d.svg", 100, 100);
  library.FinishPending();
  library.EndFrame();
  EXPECT_EQ(library.textureCount(), 2u);  // one of b and c made room; the prepared d stays
  ASSERT_NE(library.Texture("art/d.svg", 100, 100).texture, nullptr);
  EXPECT_EQ(library.textureBytes(), 2 * one);
}

// A large picture drawn at a new size lets go of the old size once the new one is drawn, even
// one prepared for the scene (a zoom would leave a trail of them); a small one keeps both.
TEST_F(ArtLibraryTest, ALargePictureDrawnAtANewSizeLetsGoOfTheOldOne) {
  struct Case {
    int side;
    bool prepared;
    size_t kept;
  };
  for (const Case c : {Case{300, false, 1}, Case{300, true, 1}, Case{60, false, 2}, Case{60, true, 2}}) {
    SCOPED_TRACE(testing::Message() << c.side << (c.prepared ? " prepared" : ""));
    ArtLibrary& library = ArtLibrary::Get();
    library.Clear();
    WriteArt("zoomed.svg", SolidSvg(c.side, c.side, "#3366CC"));
    if (c.prepared) library.Prepare("art/zoomed.svg", c.side, c.side);
    const ArtTexture before = library.Texture("art/zoomed.svg", c.side, c.side);
    library.EndFrame();
    // Drawn larger: the old size stands in until the worker is done.
    EXPECT_EQ(library.Texture("art/zoomed.svg", c.side * 2, c.side * 2).texture, before.texture);
    library.FinishPending();
    library.EndFrame();
    EXPECT_EQ(library.textureCount(), 2u);
    const ArtTexture grown = library.Texture("art/zoomed.svg", c.side * 2, c.side * 2);
    EXPECT_NE(grown.texture, before.texture);
    library.EndFrame();
    EXPECT_EQ(library.textureCount(), c.kept);
    EXPECT_EQ(library.Texture("art/zoomed.svg", c.side * 2, c.side * 2).texture, grown.texture);
  }
}

// A new scene's first drawn frame lets go of what only the scene before drew, however recently,
// keeping what the new scene draws and what it was prepared with.
TEST_F(ArtLibraryTest, TheSceneBeforeLetsGoOfWhatTheNewSceneDoesNotDraw) {
  ArtLibrary& library = ArtLibrary::Get();
  for (const char* name : {"old", "both", "ahead"}) WriteArt(std::string(name) + ".svg", SolidSvg(60, 60, "#3366CC"));
  library.Texture("art/old.svg", 60, 60);
  const ArtTexture both = library.Texture("art/both.svg", 60, 60);
  library.EndFrame();
  library.ReleasePrepared();  // the next scene is loaded
  library.Prepare("art/ahead.svg", 60, 60);
  library.FinishPending();
  EXPECT_EQ(library.Texture("art/both.svg", 60, 60).texture, both.texture);
  library.EndFrame();
  EXPECT_EQ(library.textureCount(), 2u);
  EXPECT_EQ(library.Texture("art/both.svg", 60, 60).texture, both.texture);
  const int before = ArtLibrary::rasterisations();
  ASSERT_NE(library.Texture("art/ahead.svg", 60, 60).texture, nullptr);
  EXPECT_EQ(ArtLibrary::rasterisations(), before);
}

}  // namespace
}  // namespace forno_test
