#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/render/render_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

class ImageFill : public RenderTest {
 protected:
  // A white 400 × 400 unit square (200 px on the 540 × 960 screen) centred on the screen:
  // pixels 170..370 across and 380..580 down.
  Image* MakeImage() {
    auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Canvas>();
    auto* rt =
        static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("Fill", canvas->transform())->transform());
    rt->SetSizeDelta({400, 400});
    return rt->gameObject()->AddComponent<Image>();
  }
};

constexpr Rgb kOn{255, 255, 255}, kOff{0x30, 0x30, 0x30};

TEST_F(ImageFill, CoversThePartItsAmountSays) {
  // Probes near each side and corner, named by where they are; the side ones sit a little off
  // the centre lines so that no probe lies on the edge of a sweep.
  const struct {
    const char* name;
    int x, y;
  } probes[] = {{"left", 200, 470},      {"right", 340, 490},        {"top", 280, 410},         {"bottom", 260, 550},
                {"top-right", 340, 410}, {"bottom-right", 340, 550}, {"bottom-left", 200, 550}, {"top-left", 200, 410}};
  struct Case {
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    float amount;
    const char* covered;  // one letter per probe: 1 covered, 0 not
  } cases[] = {
      {FillMethod::Horizontal, FillOrigin::Left, true, 0, "00000000"},
      {FillMethod::Horizontal, FillOrigin::Left, true, 0.25f, "10000011"},
      {FillMethod::Horizontal, FillOrigin::Right, true, 0.25f, "01001100"},
      {FillMethod::Horizontal, FillOrigin::Left, true, 1, "11111111"},
      {FillMethod::Vertical, FillOrigin::Bottom, true, 0.25f, "00010110"},
      {FillMethod::Radial360, FillOrigin::Top, true, 0, "00000000"},
      // A quarter sweep from the top, clockwise: the top-right quadrant.
      {FillMethod::Radial360, FillOrigin::Top, true, 0.25f, "00101000"},
      {FillMethod::Radial360, FillOrigin::Top, false, 0.25f, "10000001"},
      {FillMethod::Radial360, FillOrigin::Bottom, true, 0.25f, "00010010"},
      {FillMethod::Radial360, FillOrigin::Top, true, 0.5f, "01101100"},
      {FillMethod::Radial360, FillOrigin::Top, true, 1, "11111111"},
  };
  Image* image = MakeImage();
  image->type = Image::Type::Filled;
  for (const Case& c : cases) {
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->SetFillAmount(c.amount);
    DrawFrame();
    for (size_t i = 0; i < std::size(probes); ++i) {
      SCOPED_TRACE(std::string(probes[i].name) + " at amount " + std::to_string(c.amount) + " of method " +
                   std::to_string(static_cast<int>(c.method)));
      EXPECT_EQ(PixelAt(probes[i].x, probes[i].y), c.covered[i] == '1' ? kOn : kOff);
    }
  }
}

TEST_F(ImageFill, SpritesKeepTheirShapeWhenAskedAndAmountsStayInRange) {
  WriteArt("wide.svg", SolidSvg(200, 100, "#FF0000"));
  Image* image = MakeImage();
  image->sprite = "art/wide.svg";
  image->preserveAspect = true;
  DrawFrame();
  EXPECT_EQ(PixelAt(270, 480), (Rgb{255, 0, 0}));
  EXPECT_EQ(PixelAt(270, 400), kOff);  // above the 200 × 100 shape fitted into the square
  image->preserveAspect = false;
  DrawFrame();
  EXPECT_EQ(PixelAt(270, 400), (Rgb{255, 0, 0}));
  image->SetFillAmount(3);
  EXPECT_EQ(image->fillAmount(), 1);
  image->SetFillAmount(-1);
  EXPECT_EQ(image->fillAmount(), 0);
}

}  // namespace
}  // namespace forno_test
