#include "engine/platform/screenshot.h"

#include <SDL_image.h>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/render/render_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

class ScreenshotTest : public RenderTest {
 protected:
  // A 270 × 480 shot drawn by DRAW into the content folder as NAME, read back as 32-bit pixels
  // (null when it could not be taken or read).
  SDL_Surface* Shoot(const std::string& name, void (RenderPipeline::*draw)(SDL_Renderer*)) {
    const std::string path = (content().path() / name).string();
    RenderPipeline pipeline;
    if (!Screenshot::Capture(270, 480, path, [&](SDL_Renderer* r) {
          (pipeline.*draw)(r);
          pipeline.Release();
        }))
      return nullptr;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return png;
  }
};

// S is 32 bits a pixel.
Rgb PngPixel(SDL_Surface* s, int x, int y) {
  Uint8 r, g, b;
  SDL_GetRGB(static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g, &b);
  return {r, g, b};
}

TEST_F(ScreenshotTest, SavesTheLastFrameAsAPngWithNoDisplay) {
  WriteArt("red.svg", SolidSvg(100, 100, "#FF0000"));
  auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  camera->backgroundColor = Color::FromRGB(0x2050A0);
  auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
  sprite->sprite = "art/red.svg";  // one unit, 48 px at this size
  auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Canvas>();
  auto* rt =
      static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("Bar", canvas->transform())->transform());
  rt->SetAnchorMin({0, 1});
  rt->SetAnchorMax({1, 1});
  rt->SetPivot({0.5f, 1});
  rt->SetSizeDelta({0, 200});  // the top 50 px
  rt->gameObject()->AddComponent<Image>()->color = Color::FromRGB(0x00FF00);
  Screen::SetSize(270, 480);
  Step();

  SDL_Surface* png = Shoot("shot.png", &RenderPipeline::DrawFrame);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 270);
  EXPECT_EQ(png->h, 480);
  EXPECT_EQ(PngPixel(png, 135, 240), (Rgb{255, 0, 0}));
  EXPECT_EQ(PngPixel(png, 135, 20), (Rgb{0, 255, 0}));
  EXPECT_EQ(PngPixel(png, 20, 400), (Rgb{0x20, 0x50, 0xA0}));
  SDL_FreeSurface(png);
}

// A picture prepared small and drawn large (an element that grew in) is in the shot at the
// size drawn, not its small raster scaled up: a shot has no later frame to sharpen it.
TEST_F(ScreenshotTest, APicturePreparedSmallIsShotAtTheSizeDrawn) {
  // Red on the left 45 %, blue on the rest: the edge falls inside a texel of a small raster.
  WriteArt("split.svg",
           "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'><rect width='45' height='100' "
           "fill='#FF0000'/><rect x='45' width='55' height='100' fill='#0000FF'/></svg>");
  auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  camera->backgroundColor = Color::FromRGB(0x000000);
  auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
  sprite->sprite = "art/split.svg";
  sprite->transform()->SetLocalScale({4, 4, 1});  // 192 px at this size, its edge at x 125.4
  Screen::SetSize(270, 480);
  Step();
  // As a headless run prepares a scene's art: with no renderer yet, at the size it was built at.
  ArtLibrary::Get().Bind(nullptr);
  ArtLibrary::Get().Prepare("art/split.svg", 16, 16);

  SDL_Surface* png = Shoot("grown.png", &RenderPipeline::DrawSettledFrame);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(PngPixel(png, 121, 240), (Rgb{255, 0, 0}));
  EXPECT_EQ(PngPixel(png, 130, 240), (Rgb{0, 0, 255})) << "a small raster scaled up blurs this far from the edge";
  SDL_FreeSurface(png);
}

TEST_F(ScreenshotTest, AnUnwritablePathFailsWithAnError) {
  LogCapture log;
  EXPECT_FALSE(Screenshot::Capture(16, 16, (content().path() / "no/such/dir/x.png").string(), [](SDL_Renderer*) {}));
  EXPECT_EQ(log.Count(LogLevel::Error, "x.png"), 1);
}

}  // namespace
}  // namespace forno_test
