#include "engine/render/sprite_mask.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/render_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

// At 540 × 960 with a half-height of 5, one world unit is 96 pixels about (270, 480).
class SpriteMaskTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    WriteArt("red.svg", SolidSvg(100, 100, "#FF0000"));
    WriteArt("blue.svg", SolidSvg(100, 100, "#0000FF"));
    WriteArt("star.svg",
             "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
             "<rect x='0' y='0' width='50' height='50' fill='#123456'/></svg>");
    SortingLayers::SetOrder({"Default", "Sauce", "Cheese"});
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = Color::FromRGB(0x303030);
    // Blue underneath, and a red layer above it that masks decide on.
    Sprite("blue", "Default", SpriteMaskInteraction::None);
    red_ = Sprite("red", "Sauce", SpriteMaskInteraction::VisibleInsideMask);
    mask_ = GameObject::Create("Mask")->AddComponent<SpriteMask>();
  }

  static SpriteRenderer* Sprite(const char* art, const char* layer, SpriteMaskInteraction mode) {
    auto* sr = GameObject::Create(art)->AddComponent<SpriteRenderer>();
    sr->sprite = engine::Sprite(std::string("art/") + art + ".svg");
    sr->sprite.pixelsPerUnit = 25;  // 4 units square
    sr->sortingLayerName = layer;
    sr->maskInteraction = mode;
    return sr;
  }

  SpriteRenderer* red_ = nullptr;
  SpriteMask* mask_ = nullptr;
};

constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255};

TEST_F(SpriteMaskTest, InsideShowsOnlyWithinRevealedShapesAndOutsideTheRest) {
  mask_->RevealCircle({-1, 0}, 0.5f);  // pixels 126..222 across the middle row
  mask_->RevealPolygon({{0.5f, -0.5f}, {1.5f, -0.5f}, {1.5f, 0.5f}, {0.5f, 0.5f}});
  const struct {
    int x, y;
    bool inShape;
  } probes[] = {{198, 480, true}, {132, 480, true}, {118, 480, false}, {270, 480, false},
                {366, 480, true}, {366, 440, true}, {366, 420, false}, {400, 600, false}};
  for (auto mode : {SpriteMaskInteraction::VisibleInsideMask, SpriteMaskInteraction::VisibleOutsideMask}) {
    red_->maskInteraction = mode;
    DrawFrame();
    const bool inside = mode == SpriteMaskInteraction::VisibleInsideMask;
    for (const auto& p : probes) {
      SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y) + (inside ? " inside" : " outside"));
      EXPECT_EQ(PixelAt(p.x, p.y), p.inShape == inside ? kRed : kBlue);
    }
  }
}

TEST_F(SpriteMaskTest, WithNoMaskAnywhereInsideShowsNothingAndOutsideEverything) {
  engine::Engine::Get().Destroy(mask_->gameObject());
  for (auto mode : {SpriteMaskInteraction::VisibleInsideMask, SpriteMaskInteraction::VisibleOutsideMask}) {
    red_->maskInteraction = mode;
    DrawFrame();
    EXPECT_EQ(PixelAt(270, 480), mode == SpriteMaskInteraction::VisibleInsideMask ? kBlue : kRed);
  }
}

TEST_F(SpriteMaskTest, RevealsGrowPatchByPatchAndSpritesMaskByTheirShape) {
  DrawFrame();
  EXPECT_EQ(PixelAt(270, 480), kBlue);  // nothing revealed yet
  mask_->RevealCircle({0, 0}, 0.3f);
  DrawFrame();
  EXPECT_EQ(PixelAt(270, 480), kRed);
  EXPECT_EQ(PixelAt(270 + 60, 480), kBlue);
  mask_->RevealCircle({0.6f, 0}, 0.3f);
  DrawFrame();
  EXPECT_EQ(PixelAt(270 + 60, 480), kRed);
  // A sprite shape counts where its art is opaque: the top-left quarter of a one-unit square.
  engine::Sprite star("art/star.svg");
  star.pixelsPerUnit = 100;
  mask_->RevealSprite(star, {-1.5f, 1.5f});
  DrawFrame();
  EXPECT_EQ(PixelAt(270 - 144 - 24, 480 - 144 - 24), kRed);
  EXPECT_EQ(PixelAt(270 - 144 + 24, 480 - 144 + 24), kBlue);
  mask_->Clear();
  DrawFrame();
  EXPECT_EQ(PixelAt(270, 480), kBlue);
}

TEST_F(SpriteMaskTest, ARangeLimitsWhichLayersAMaskActsOn) {
  mask_->RevealCircle({0, 0}, 0.5f);
  mask_->isCustomRangeActive = true;
  mask_->backSortingLayerName = "Sauce";  // acts above Sauce only: on Cheese, not on the red
  mask_->frontSortingLayerName = "Cheese";
  DrawFrame();
  // No mask acts on the red now, and inside-masked art with no mask over it stays hidden.
  EXPECT_EQ(PixelAt(270, 480), kBlue);
  mask_->backSortingLayerName = "Default";
  DrawFrame();
  EXPECT_EQ(PixelAt(270, 480), kRed);
}

}  // namespace
}  // namespace forno_test
