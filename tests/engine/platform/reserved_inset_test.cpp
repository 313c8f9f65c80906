#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/platform/sdl_window_backend.h"
#include "engine/ui/canvas.h"
#include "tests/support/engine_test.h"

namespace forno_test {
namespace {

using namespace engine;

class ReservedInsetTest : public EngineTest {
 protected:
  void TearDown() override {
    Screen::ResetForTests();
    EngineTest::TearDown();
  }
};

TEST_F(ReservedInsetTest, ReservedRowsShrinkTheLetterboxedGameAndKeepItsAspect) {
  struct Case {
    int w, h;
    float top, bottom;
    Rect view;
  };
  const Case cases[] = {
      {540, 960, 0, 50, {14, 0, 512, 910}},      // a 9:16 screen narrows above a bottom banner
      {540, 960, 50, 0, {14, 50, 512, 910}},     // and below a top one
      {1080, 2520, 0, 150, {0, 0, 1080, 2370}},  // a tall one only gets shorter
      {800, 960, 0, 50, {144, 0, 512, 910}},     // the side bars of a wide window grow
  };
  for (const Case& c : cases) {
    Screen::SetSize(c.w, c.h);
    Screen::SetViewport(SdlWindowBackend::Letterbox(c.w, c.h));
    const Rect whole = Screen::viewport();
    Screen::SetReservedInsets(c.top, c.bottom);
    EXPECT_EQ(Screen::viewport(), c.view) << c.w << "x" << c.h << " " << c.top << "/" << c.bottom;
    // The interface is never cut shorter than its reference height, and stays clear of the rows.
    EXPECT_GE(Canvas::size().y, Canvas::kReferenceResolution.y - 1);
    EXPECT_LE(Canvas::CanvasToScreen({0, 0}).y, static_cast<float>(c.h) - c.bottom);
    Screen::SetReservedInsets(0, 0);
    EXPECT_EQ(Screen::viewport(), whole);
  }
}

TEST_F(ReservedInsetTest, AbsurdInsetsLeaveTheGameWhole) {
  Screen::SetSize(540, 960);
  Screen::SetViewport(SdlWindowBackend::Letterbox(540, 960));
  for (auto [top, bottom] : {std::pair{-20.0f, -1.0f}, {600.0f, 600.0f}, {NAN, 0.0f}}) {
    Screen::SetReservedInsets(top, bottom);
    EXPECT_EQ(Screen::viewport(), (Rect{0, 0, 540, 960})) << top << "/" << bottom;
  }
}

}  // namespace
}  // namespace forno_test
