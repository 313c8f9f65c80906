// The order the canvases draw their graphics in, seen through what the frame actually draws.
#include <string>
#include <vector>

#include "engine/render/draw_device.h"
#include "engine/render/i_drawable.h"
#include "engine/ui/canvas_group.h"
#include "ui_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

std::vector<std::string> drawn;

// A rectangle that notes its object's name when drawn, with the alpha it was given.
struct Marker : Graphic, IDrawable {
  void Draw(const DrawContext& context) override { drawn.push_back(name() + (context.alpha < 1 ? "~" : "")); }
};

class DrawOrderTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    drawn.clear();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    device_ = std::make_unique<DrawDevice>(renderer_);
  }
  void TearDown() override {
    device_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    UiTest::TearDown();
  }
  // The names drawn by one frame, back to front; drawing twice shows the same.
  std::vector<std::string> Frame() {
    Step();
    drawn.clear();
    Canvas::DrawAll(*device_);
    std::vector<std::string> first = std::exchange(drawn, {});
    Canvas::DrawAll(*device_);
    EXPECT_EQ(drawn, first) << "a settled frame draws the same";
    return first;
  }
  static Marker* Mark(const std::string& name, Transform* parent) {
    return MakeElement(name, parent)->gameObject()->AddComponent<Marker>();
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<DrawDevice> device_;
};

using Names = std::vector<std::string>;

TEST_F(DrawOrderTest, HierarchyOrderThenSiblingIndexWithTiesInComponentOrder) {
  Canvas* canvas = MakeCanvas();
  Marker* a = Mark("a", canvas->transform());
  Mark("a1", a->transform());
  Mark("b", canvas->transform());
  a->gameObject()->AddComponent<Marker>();  // two graphics on one object draw in the order added
  EXPECT_EQ(Frame(), (Names{"a", "a", "a1", "b"}));

  a->transform()->SetAsLastSibling();
  EXPECT_EQ(Frame(), (Names{"b", "a", "a", "a1"}));
  a->transform()->SetSiblingIndex(0);
  EXPECT_EQ(Frame(), (Names{"a", "a", "a1", "b"}));
}

TEST_F(DrawOrderTest, ReparentedAddedAndDestroyedElementsMoveInTheOrder) {
  Canvas* canvas = MakeCanvas();
  Marker* a = Mark("a", canvas->transform());
  Marker* b = Mark("b", canvas->transform());
  Marker* c = Mark("c", canvas->transform());
  EXPECT_EQ(Frame(), (Names{"a", "b", "c"}));

  c->transform()->SetParent(a->transform());
  EXPECT_EQ(Frame(), (Names{"a", "c", "b"}));
  Mark("d", b->transform());
  EXPECT_EQ(Frame(), (Names{"a", "c", "b", "d"}));
  Destroy(a->gameObject());
  EXPECT_EQ(Frame(), (Names{"b", "d"}));
  // Moved out of every canvas, an element is not drawn.
  b->transform()->SetParent(nullptr);
  EXPECT_EQ(Frame(), (Names{}));
}

TEST_F(DrawOrderTest, DisabledGraphicsAndInactiveBranchesAreSkippedUntilTurnedBackOn) {
  Canvas* canvas = MakeCanvas();
  Marker* a = Mark("a", canvas->transform());
  Mark("a1", a->transform());
  Marker* b = Mark("b", canvas->transform());
  EXPECT_EQ(Frame(), (Names{"a", "a1", "b"}));

  a->gameObject()->SetActive(false);
  EXPECT_EQ(Frame(), (Names{"b"}));
  b->SetEnabled(false);
  EXPECT_EQ(Frame(), (Names{}));
  a->gameObject()->SetActive(true);
  b->SetEnabled(true);
  EXPECT_EQ(Frame(), (Names{"a", "a1", "b"}));
  // A faded group dims its branch without changing the order.
  auto* group = a->gameObject()->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  EXPECT_EQ(Frame(), (Names{"a~", "a1~", "b"}));
  group->alpha = 0;
  EXPECT_EQ(Frame(), (Names{"b"}));
}

TEST_F(DrawOrderTest, CanvasesDrawBySortingOrderThenCreationAndKeepTheirOrderThroughAResize) {
  Canvas* popup = MakeCanvas("popup", 10);
  Canvas* hud = MakeCanvas("hud", 0);
  Canvas* fade = MakeCanvas("fade", 10);
  Mark("popup panel", popup->transform());
  Mark("hud panel", hud->transform());
  Mark("fade panel", fade->transform());
  // A canvas nested in another draws its own graphics by its own sorting order.
  auto* inner = MakeElement("inner", hud->transform())->gameObject()->AddComponent<Canvas>();
  inner->sortingOrder = 20;
  Mark("inner panel", inner->transform());
  EXPECT_EQ(Frame(), (Names{"hud panel", "popup panel", "fade panel", "inner panel"}));

  Screen::SetSize(1080, 2520);
  EXPECT_EQ(Frame(), (Names{"hud panel", "popup panel", "fade panel", "inner panel"}));

  hud->sortingOrder = 15;
  EXPECT_EQ(Frame(), (Names{"popup panel", "fade panel", "hud panel", "inner panel"}));
  popup->SetEnabled(false);
  EXPECT_EQ(Frame(), (Names{"fade panel", "hud panel", "inner panel"}));
  hud->gameObject()->SetActive(false);
  EXPECT_EQ(Frame(), (Names{"fade panel"}));
}

}  // namespace
}  // namespace forno_test
