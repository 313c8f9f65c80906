#include "engine/ui/canvas.h"

#include "ui_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

TEST_F(UiTest, CanvasMatchesTheViewportWidthAndShowsAsMuchHeightAsItHas) {
  struct Case {
    const char* name;
    int width, height;
    Rect viewport;  // empty: the whole screen
    float scale;
    float canvasHeight;
  };
  const Case cases[] = {
      {"540x960", 540, 960, {}, 0.5f, 1920},
      {"1080x1920", 1080, 1920, {}, 1, 1920},
      {"1080x2520", 1080, 2520, {}, 1, 2520},
      {"landscape window, 9:16 column", 1200, 1000, {318.75f, 0, 562.5f, 1000}, 562.5f / 1080, 1920},
      {"taller than 9:21, bars above and below", 1080, 2700, {0, 90, 1080, 2520}, 1, 2520},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen::SetSize(c.width, c.height);
    if (c.viewport.width > 0) Screen::SetViewport(c.viewport);
    Rect vp = Screen::viewport();
    EXPECT_NEAR(Canvas::scaleFactor(), c.scale, 1e-5);
    EXPECT_NEAR(Canvas::size().x, 1080, 1e-3);
    EXPECT_NEAR(Canvas::size().y, c.canvasHeight, 1e-2);

    // The canvas's bottom-left and top-right are the viewport's.
    Vector2 bottomLeft = Canvas::CanvasToScreen({0, 0});
    Vector2 topRight = Canvas::CanvasToScreen(Canvas::size());
    EXPECT_NEAR(bottomLeft.x, vp.xMin(), 1e-2);
    EXPECT_NEAR(bottomLeft.y, vp.yMax(), 1e-2);
    EXPECT_NEAR(topRight.x, vp.xMax(), 1e-2);
    EXPECT_NEAR(topRight.y, vp.yMin(), 1e-2);

    for (Vector2 p : {Vector2{0, 0}, Vector2{540, 960}, Vector2{1000, 100}, Vector2{12.5f, 1800}}) {
      Vector2 back = Canvas::ScreenToCanvas(Canvas::CanvasToScreen(p));
      EXPECT_NEAR(back.x, p.x, 1e-2);
      EXPECT_NEAR(back.y, p.y, 1e-2);
    }
  }
}

TEST_F(UiTest, GraphicsDrawInHierarchyOrderLaterSiblingsOnTop) {
  Canvas* canvas = MakeCanvas();
  Panel* back = MakePanel("back", canvas->transform());
  Panel* child = MakePanel("back/child", back->transform());
  Panel* front = MakePanel("front", canvas->transform());
  Panel* hidden = MakePanel("hidden", canvas->transform());
  hidden->gameObject()->SetActive(false);
  Panel* off = MakePanel("off", canvas->transform());
  off->SetEnabled(false);
  // A canvas nested inside draws its own graphics.
  auto* inner = MakeElement("inner", canvas->transform())->gameObject()->AddComponent<Canvas>();
  Panel* innerPanel = MakePanel("inner panel", inner->transform());

  EXPECT_EQ(canvas->GraphicsInDrawOrder(), (std::vector<Graphic*>{back, child, front}));
  EXPECT_EQ(inner->GraphicsInDrawOrder(), (std::vector<Graphic*>{innerPanel}));
  front->transform()->SetAsFirstSibling();
  EXPECT_EQ(canvas->GraphicsInDrawOrder(), (std::vector<Graphic*>{front, back, child}));
}

TEST_F(UiTest, CanvasesStackBySortingOrder) {
  Canvas* popup = MakeCanvas("popup", 10);
  Canvas* hud = MakeCanvas("hud", 0);
  Canvas* fade = MakeCanvas("fade", 10);
  Canvas* off = MakeCanvas("off", 50);
  off->SetEnabled(false);
  EXPECT_EQ(Canvas::AllInDrawOrder(), (std::vector<Canvas*>{hud, popup, fade}));
}

TEST_F(UiTest, CanvasWithoutARectTransformIsReported) {
  LogCapture log;
  GameObject::Create("flat")->AddComponent<Canvas>();
  EXPECT_EQ(log.Count(LogLevel::Error, "'flat' needs a RectTransform"), 1);
}

}  // namespace
}  // namespace forno_test
