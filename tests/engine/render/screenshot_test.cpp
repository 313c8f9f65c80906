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

class ScreenshotTest : public RenderTest {};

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

  const std::string path = (content().path() / "shot.png").string();
  RenderPipeline pipeline;
  ASSERT_TRUE(Screenshot::Capture(270, 480, path, [&](SDL_Renderer* r) {
    pipeline.DrawFrame(r);
    pipeline.Release();
  }));
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  EXPECT_EQ(png->w, 270);
  EXPECT_EQ(png->h, 480);
  EXPECT_EQ(PngPixel(png, 135, 240), (Rgb{255, 0, 0}));
  EXPECT_EQ(PngPixel(png, 135, 20), (Rgb{0, 255, 0}));
  EXPECT_EQ(PngPixel(png, 20, 400), (Rgb{0x20, 0x50, 0xA0}));
  SDL_FreeSurface(png);
}

TEST_F(ScreenshotTest, AnUnwritablePathFailsWithAnError) {
  LogCapture log;
  EXPECT_FALSE(Screenshot::Capture(16, 16, (content().path() / "no/such/dir/x.png").string(), [](SDL_Renderer*) {}));
  EXPECT_EQ(log.Count(LogLevel::Error, "x.png"), 1);
}

}  // namespace
}  // namespace forno_test
