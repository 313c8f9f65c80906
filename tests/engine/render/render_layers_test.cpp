#include <vector>

#include "tests/engine/render/render_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// Layers of the test's own, made inert again afterwards (the registry outlives the test).
class RenderLayers : public RenderTest {
 protected:
  void TearDown() override {
    for (const char* name : {"test.under", "test.over"}) RenderPipeline::RegisterLayer(name, {});
    RenderTest::TearDown();
  }
  static RenderPipeline::Layer Fill(SDL_FRect rect, uint32_t rgb) {
    return {.draw = [rect, rgb](DrawDevice& d) { d.FillRect(rect, Color::FromRGB(rgb)); }};
  }
};

TEST_F(RenderLayers, DrawOverTheWorldInTheOrderFirstRegistered) {
  RenderPipeline::RegisterLayer("test.under", Fill({0, 0, 540, 960}, 0xFF0000));
  RenderPipeline::RegisterLayer("test.over", Fill({100, 100, 100, 100}, 0x0000FF));
  DrawFrame();
  ExpectPixel(10, 10, kRed);
  ExpectPixel(150, 150, kBlue);
  SCOPED_TRACE("registered again, a layer keeps its place");
  RenderPipeline::RegisterLayer("test.under", Fill({0, 0, 540, 960}, 0x00FF00));
  DrawFrame();
  ExpectPixel(10, 10, kGreen);
  ExpectPixel(150, 150, kBlue);
}

TEST_F(RenderLayers, AreBoundToEachFramesRendererAndLetGoWithIt) {
  std::vector<SDL_Renderer*> bound, released;
  RenderPipeline::RegisterLayer("test.under", {.bind = [&](SDL_Renderer* r) { bound.push_back(r); },
                                               .release = [&](SDL_Renderer* r) { released.push_back(r); }});
  RenderPipeline pipeline;
  pipeline.Release();
  EXPECT_TRUE(released.empty()) << "a pipeline that never drew holds nothing";
  pipeline.DrawFrame(renderer());
  pipeline.DrawFrame(renderer());
  EXPECT_EQ(bound, (std::vector<SDL_Renderer*>{renderer(), renderer()}));
  pipeline.Release();
  EXPECT_EQ(released, (std::vector<SDL_Renderer*>{renderer()}));
}

}  // namespace
}  // namespace forno_test
