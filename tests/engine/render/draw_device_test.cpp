#include "engine/render/draw_device.h"

#include "tests/engine/render/render_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

class DrawDeviceTest : public RenderTest {
 protected:
  // A square of SIDE pixels with its top-left corner at (X, Y).
  void Square(float x, float y, float side, uint32_t rgb) {
    device().FillPolygon({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}}, Color::FromRGB(rgb));
  }
};

TEST_F(DrawDeviceTest, ABatchSendsRunsOnOneTextureTogetherAndKeepsTheOrder) {
  device().drawCalls = 0;
  device().BeginBatch();
  Square(10, 10, 40, 0xFF0000);
  Square(30, 30, 40, 0x00FF00);    // over the red one
  ExpectPixel(40, 40, {0, 0, 0});  // still waiting
  device().FillRect({60, 60, 20, 20}, Color::FromRGB(0x0000FF));
  Square(70, 70, 20, 0xFFFFFF);  // over the blue rect
  device().EndBatch();
  EXPECT_EQ(device().drawCalls, 3);
  ExpectPixel(20, 20, {255, 0, 0});
  ExpectPixel(40, 40, {0, 255, 0});
  ExpectPixel(65, 65, {0, 0, 255});
  ExpectPixel(75, 75, {255, 255, 255});
}

TEST_F(DrawDeviceTest, FetchingTheRendererOrChangingTheClipSendsTheBatchFirst) {
  device().BeginBatch();
  Square(10, 10, 20, 0xFF0000);
  device().renderer();
  ExpectPixel(20, 20, {255, 0, 0});
  Square(40, 10, 20, 0x00FF00);
  const SDL_Rect left{0, 0, 45, 100};
  device().SetClip(&left);  // the waiting square is drawn whole, not clipped
  Square(10, 40, 60, 0x0000FF);
  device().EndBatch();
  device().SetClip(nullptr);
  ExpectPixel(55, 20, {0, 255, 0});
  ExpectPixel(40, 50, {0, 0, 255});
  ExpectPixel(55, 50, {0, 0, 0});
}

TEST_F(DrawDeviceTest, OutsideABatchEveryDrawGoesOutAtOnce) {
  device().drawCalls = 0;
  Square(10, 10, 20, 0xFF0000);
  ExpectPixel(20, 20, {255, 0, 0});
  Square(15, 15, 20, 0x00FF00);
  EXPECT_EQ(device().drawCalls, 2);
}

// A picture reaching far past the target is drawn only where it shows, each part where the
// whole would put it: four stripes 400 px wide from x = -700, as tall as four screens.
TEST_F(DrawDeviceTest, AnUprightCopyReachingFarPastTheTargetShowsItsPartInPlace) {
  WriteArt("stripes.svg",
           "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'><rect width='10' height='40' "
           "fill='#FF0000'/><rect x='10' width='10' height='40' fill='#00FF00'/><rect x='20' width='10' "
           "height='40' fill='#0000FF'/><rect x='30' width='10' height='40' fill='#FFFFFF'/></svg>");
  const ArtTexture t = ArtLibrary::Get().Texture("art/stripes.svg", 400, 400);
  const ScreenQuad quad{{{-700, -1900}, {900, -1900}, {900, 2100}, {-700, 2100}}};
  struct Case {
    const char* name;
    SDL_Rect clip;
    Rgb atLeft, atMiddle, atRight;  // at x = 50, 300 and 530
  } cases[] = {
      {"whole target", {0, 0, 540, 960}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}},
      {"clipped to the left half", {0, 0, 270, 960}, {0, 255, 0}, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device().Clear(Color::black());
    device().SetClip(&c.clip);
    device().DrawQuad(t.texture, t.width, t.height, quad, Color::white());
    device().SetClip(nullptr);
    for (int y : {5, 480, 955}) {
      ExpectPixel(50, y, c.atLeft);
      ExpectPixel(300, y, c.atMiddle);
      ExpectPixel(530, y, c.atRight);
    }
  }
}

}  // namespace
}  // namespace forno_test
