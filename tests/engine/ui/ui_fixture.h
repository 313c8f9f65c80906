// Fresh engine state and a 540 × 960 screen for the interface tests, with shorthands for a
// canvas and for laid-out elements.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/platform/engine_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_test.h"

namespace forno_test {

using namespace engine;

// A plain rectangle: the interface element with nothing drawn on it.
struct Panel : Graphic {};

struct Layout {
  Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{}, sizeDelta{100, 100};
};

class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetEngineState();
  }
  void TearDown() override {
    EngineTest::TearDown();
    Screen::ResetForTests();
  }

  static Canvas* MakeCanvas(const std::string& name = "canvas", int sortingOrder = 0) {
    auto* canvas = GameObject::CreateWith<RectTransform>(name)->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
  }
  static RectTransform* MakeElement(const std::string& name, Transform* parent, const Layout& l = {}) {
    auto* rt = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
    rt->SetAnchorMin(l.anchorMin);
    rt->SetAnchorMax(l.anchorMax);
    rt->SetPivot(l.pivot);
    rt->SetSizeDelta(l.sizeDelta);
    rt->SetAnchoredPosition(l.anchoredPosition);
    return rt;
  }
  static Panel* MakePanel(const std::string& name, Transform* parent, const Layout& l = {}) {
    return MakeElement(name, parent, l)->gameObject()->AddComponent<Panel>();
  }
};

// The axis-aligned rect a set of canvas corners spans.
inline Rect Bounds(const std::array<Vector2, 4>& corners) {
  Vector2 lo = corners[0], hi = corners[0];
  for (Vector2 c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return Rect::MinMax(lo, hi);
}

inline void ExpectRectNear(Rect actual, Rect expected, float eps = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.width, expected.width, eps);
  EXPECT_NEAR(actual.height, expected.height, eps);
}

}  // namespace forno_test
