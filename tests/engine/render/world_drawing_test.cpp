#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/render/render_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kGrey{0x30, 0x30, 0x30};

class WorldDrawing : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    WriteArt("red.svg", SolidSvg(100, 100, "#FF0000"));
    WriteArt("green.svg", SolidSvg(100, 100, "#00FF00"));
    WriteArt("blue.svg", SolidSvg(100, 100, "#0000FF"));
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = Color::FromRGB(0x303030);
  }

  static SpriteRenderer* Square(const char* art, Vector3 at, float size = 1, const char* layer = "Default",
                                int order = 0) {
    auto* go = GameObject::Create(art);
    go->transform()->SetPosition(at);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite(std::string("art/") + art + ".svg");
    sr->sprite.pixelsPerUnit = 100 / size;
    sr->sortingLayerName = layer;
    sr->sortingOrder = order;
    return sr;
  }
};

// A small red square at a world point: its centre pixel, and a pixel just outside it.
TEST_F(WorldDrawing, ASpriteLandsWhereTheCameraPutsItsWorldPoint) {
  struct Case {
    int w, h;
    Vector2 world;
    int px, py;  // expected centre pixel, worked out by hand from the viewport and scale
  } cases[] = {
      {540, 960, {1, 2}, 366, 288},    // 96 px per unit about (270, 480)
      {1080, 1920, {1, 2}, 732, 576},  // 192 px per unit about (540, 960)
      {1080, 2700, {1, 2}, 792, 846},  // bars of 90 px: a 1080 × 2520 view, 252 px per unit
      {1080, 2700, {-2, -4}, 36, 2358},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    UseScreen(c.w, c.h);
    SpriteRenderer* sr = Square("red", {c.world.x, c.world.y}, 0.1f);
    DrawFrame();
    EXPECT_EQ(PixelAt(c.px, c.py), kRed);
    const int half = c.w / 540 * 5 + 4;  // a tenth of a unit is 9.6 to 25 px wide
    EXPECT_EQ(PixelAt(c.px + half + 6, c.py), kGrey);
    EXPECT_EQ(PixelAt(c.px, c.py - half - 6), kGrey);
    Destroy(sr->gameObject());
  }
  // The bars outside the view keep their own colour.
  EXPECT_EQ(PixelAt(540, 40), (Rgb{0x1E, 0x14, 0x10}));
  EXPECT_EQ(PixelAt(540, 2660), (Rgb{0x1E, 0x14, 0x10}));
}

TEST_F(WorldDrawing, LaterLayersThenHigherOrdersThenNearerDepthsDrawOnTop) {
  SortingLayers::SetOrder({"Back", "Default", "Front"});
  struct Case {
    const char* name;
    const char* layerA;
    int orderA;
    float zA;
    const char* layerB;
    int orderB;
    float zB;
    Rgb top;
  } cases[] = {
      {"layer beats order", "Front", -5, 0, "Back", 50, 0, kRed},
      {"layer beats depth", "Back", 0, -3, "Default", 0, 3, kGreen},
      {"order within a layer", "Default", 2, 0, "Default", 1, 0, kRed},
      {"nearer depth with equal order", "Default", 0, 1, "Default", 0, -1, kGreen},
      {"equal keys: made later", "Default", 0, 0, "Default", 0, 0, kGreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* a = Square("red", {0, 0, c.zA}, 2, c.layerA, c.orderA);
    auto* b = Square("green", {0.5f, 0, c.zB}, 2, c.layerB, c.orderB);
    DrawFrame();
    EXPECT_EQ(PixelAt(270 + 24, 480), c.top);    // where the two overlap
    EXPECT_EQ(PixelAt(270 - 72, 480), kRed);     // only A
    EXPECT_EQ(PixelAt(270 + 120, 480), kGreen);  // only B
    Destroy(a->gameObject());
    Destroy(b->gameObject());
  }
}

TEST_F(WorldDrawing, FlippedRotatedAndTintedSprites) {
  WriteArt("split.svg",
           "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'><rect width='50' height='100' "
           "fill='#FF0000'/><rect x='50' width='50' height='100' fill='#0000FF'/></svg>");
  Square("split", {-2, 3}, 2);
  SpriteRenderer* flipped = Square("split", {2, 3}, 2);
  flipped->flipX = true;
  SpriteRenderer* turned = Square("split", {-2, -2}, 2);
  turned->transform()->SetLocalEulerAngles({0, 0, 90});  // the left half now faces down
  SpriteRenderer* tinted = Square("split", {2, -2}, 2);
  tinted->color = Color{1, 1, 1, 0.5f};
  DrawFrame();
  const struct {
    int x, y;
    Rgb expected;
  } probes[] = {
      {270 - 192 - 40, 192, kRed},
      {270 - 192 + 40, 192, kBlue},  // plain: red left, blue right
      {270 + 192 - 40, 192, kBlue},
      {270 + 192 + 40, 192, kRed},  // mirrored
      {270 - 192, 672 + 40, kRed},
      {270 - 192, 672 - 40, kBlue},                  // turned a quarter anticlockwise
      {270 + 192 - 40, 672, Rgb{0x98, 0x18, 0x18}},  // half red over the grey
  };
  for (const auto& p : probes) ExpectPixel(p.x, p.y, p.expected);
}

TEST_F(WorldDrawing, TheInterfaceDrawsOverTheWorldAndAnchorsPlaceElements) {
  Square("red", {0, 0}, 10);  // the world, under everything
  auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Canvas>();
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    int inX, inY, outX, outY;  // a pixel the element covers and one just beyond it
  } cases[] = {
      // At 540 × 960 a canvas unit is half a pixel.
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {20, 40}, {100, 100}, 15, 930, 15, 880},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {200, 80}, 535, 5, 435, 5},
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {60, 60}, 320, 480, 340, 480},
      {"stretched along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 40}, 270, 10, 270, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* rt =
        static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(c.name, canvas->transform())->transform());
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.size);
    rt->SetAnchoredPosition(c.position);
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->color = Color::FromRGB(0x0000FF);
    DrawFrame();
    EXPECT_EQ(PixelAt(c.inX, c.inY), kBlue);
    EXPECT_EQ(PixelAt(c.outX, c.outY), kRed);
    Destroy(rt->gameObject());
  }
}

TEST_F(WorldDrawing, CanvasesStackByTheirOrderAndFadeWithTheirGroups) {
  auto makeCanvas = [](int order, Color color) {
    auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Canvas>();
    canvas->sortingOrder = order;
    auto* rt =
        static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("Fill", canvas->transform())->transform());
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    rt->gameObject()->AddComponent<Image>()->color = color;
    return canvas;
  };
  makeCanvas(5, Color::FromRGB(0x00FF00));
  Canvas* under = makeCanvas(1, Color::FromRGB(0x0000FF));
  DrawFrame();
  EXPECT_EQ(PixelAt(270, 480), kGreen);
  under->sortingOrder = 9;
  DrawFrame();
  EXPECT_EQ(PixelAt(270, 480), kBlue);
  // Half faded by its group, the top canvas lets the one beneath show through.
  under->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  DrawFrame();
  ExpectPixel(270, 480, {0, 128, 127});
}

// The drawing pass keeps its list of renderers between frames: each change to what is drawn
// shows in the very next frame, and a sorting change needs no change to the hierarchy.
TEST_F(WorldDrawing, EachFrameDrawsTheRenderersAsTheyStandNow) {
  SpriteRenderer* red = Square("red", {0, 0}, 2);
  SpriteRenderer* green = Square("green", {0, 0}, 2);
  DrawFrame();
  EXPECT_EQ(PixelAt(270, 480), kGreen);
  green->SetEnabled(false);
  DrawFrame();
  EXPECT_EQ(PixelAt(270, 480), kRed);
  green->SetEnabled(true);
  red->sortingOrder = 1;
  DrawFrame();
  EXPECT_EQ(PixelAt(270, 480), kRed);
  red->gameObject()->SetActive(false);
  DrawFrame();
  EXPECT_EQ(PixelAt(270, 480), kGreen);
  Destroy(green->gameObject());
  DrawFrame();
  EXPECT_EQ(PixelAt(270, 480), kGrey);
  SpriteRenderer* blue = Square("blue", {0, 0}, 2, "Default", 2);
  blue->gameObject()->transform()->SetParent(red->transform());
  red->gameObject()->SetActive(true);
  DrawFrame();
  EXPECT_EQ(PixelAt(270, 480), kBlue);
}

}  // namespace
}  // namespace forno_test
