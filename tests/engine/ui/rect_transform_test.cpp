#include "engine/ui/rect_transform.h"

#include "ui_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

struct LayoutCase {
  const char* name;
  Layout layout;
  Rect expected;  // in canvas units
};

// On the 540 × 960 screen the canvas is 1080 × 1920.
const LayoutCase kOnCanvas[] = {
    {"centred point anchor", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}}, {440, 910, 200, 100}},
    {"top-right corner, pivot in the corner", {{1, 1}, {1, 1}, {1, 1}, {-20, -30}, {100, 50}}, {960, 1840, 100, 50}},
    {"pivot bottom-left at a point anchor",
     {{0.25f, 0.75f}, {0.25f, 0.75f}, {0, 0}, {10, 20}, {100, 100}},
     {280, 1460, 100, 100}},
    {"stretched over everything", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {0, 0, 1080, 1920}},
    {"stretched with margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -100}}, {20, 50, 1040, 1820}},
    {"bar stretched along the bottom", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 150}}, {0, 10, 1080, 150}},
    {"stretched down the right half, shifted", {{0.5f, 0}, {1, 1}, {0, 0.5f}, {30, 0}, {-60, 0}}, {570, 0, 480, 1920}},
};

TEST_F(UiTest, AnchorsPivotAndSizePlaceTheRectOnTheCanvas) {
  Canvas* canvas = MakeCanvas();
  for (const LayoutCase& c : kOnCanvas) {
    SCOPED_TRACE(c.name);
    RectTransform* rt = MakeElement(c.name, canvas->transform(), c.layout);
    ExpectRectNear(Bounds(rt->GetCanvasCorners()), c.expected);
    EXPECT_NEAR(rt->rect().width, c.expected.width, 1e-3);
    EXPECT_NEAR(rt->rect().x, -c.layout.pivot.x * c.expected.width, 1e-3) << "the pivot is the rect's origin";
  }
}

TEST_F(UiTest, ChildrenAreLaidOutAgainstTheirParentsRect) {
  Canvas* canvas = MakeCanvas();
  // Spans (440, 810) to (840, 1110).
  RectTransform* card =
      MakeElement("card", canvas->transform(), {.anchoredPosition = {100, 0}, .sizeDelta = {400, 300}});
  const LayoutCase cases[] = {
      {"stretched inside with a 10 margin", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}}, {450, 820, 380, 280}},
      {"top-left corner", {{0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 50}}, {445, 1055, 50, 50}},
      {"half the width, bottom", {{0, 0}, {0.5f, 0}, {0, 0}, {0, 0}, {0, 40}}, {440, 810, 200, 40}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRectNear(Bounds(MakeElement(c.name, card, c.layout)->GetCanvasCorners()), c.expected);
  }
}

TEST_F(UiTest, RotationAndScaleTurnTheCornersAroundThePivot) {
  Canvas* canvas = MakeCanvas();
  RectTransform* frame = MakeElement("frame", canvas->transform(), {.sizeDelta = {200, 100}});
  frame->SetLocalEulerAngles({0, 0, 90});
  auto corners = frame->GetCanvasCorners();
  // The bottom-left corner (-100, -50) from the pivot, turned a quarter, is (50, -100).
  EXPECT_NEAR(corners[0].x, 590, 1e-3);
  EXPECT_NEAR(corners[0].y, 860, 1e-3);
  ExpectRectNear(Bounds(corners), {490, 860, 100, 200});

  frame->SetLocalEulerAngles({});
  frame->SetLocalScale({2, 2, 1});
  // The parent's scale applies to the child, and to where its anchors are.
  RectTransform* badge = MakeElement("badge", frame, {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .sizeDelta = {10, 10}});
  ExpectRectNear(Bounds(badge->GetCanvasCorners()), {730, 1050, 20, 20});
}

TEST_F(UiTest, TransformPositionAgreesWithTheLayout) {
  Canvas* canvas = MakeCanvas();
  RectTransform* bar =
      MakeElement("top bar", canvas->transform(),
                  {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 200}});
  RectTransform* icon =
      MakeElement("icon", bar, {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .anchoredPosition = {80, 0}});
  EXPECT_NEAR(icon->position().x, 80, 1e-3);
  EXPECT_NEAR(icon->position().y, 1820, 1e-3);

  // A taller screen shows more canvas height; the top bar and what is on it follow the top edge.
  Screen::SetSize(1080, 2520);
  ExpectRectNear(Bounds(icon->GetCanvasCorners()), {30, 2370, 100, 100});
  Step();
  EXPECT_NEAR(icon->position().y, 2420, 1e-3);
  EXPECT_NEAR(bar->anchoredPosition().y, 0, 1e-3);
}

TEST_F(UiTest, PositionSetDirectlyIsReadBackIntoTheLayout) {
  Canvas* canvas = MakeCanvas();
  // Spans (140, 860) to (340, 1060).
  RectTransform* left =
      MakeElement("left", canvas->transform(), {.anchoredPosition = {-300, 0}, .sizeDelta = {200, 200}});
  // Anchored at its parent's bottom-left corner.
  RectTransform* token = MakeElement("token", left, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .sizeDelta = {50, 50}});

  // Moved the way a move tween does, through the world position.
  token->SetPosition({300, 1000, 0});
  EXPECT_NEAR(token->anchoredPosition().x, 160, 1e-3);
  EXPECT_NEAR(token->anchoredPosition().y, 140, 1e-3);
  ExpectRectNear(Bounds(token->GetCanvasCorners()), {275, 975, 50, 50});

  // Re-parented keeping its place on the canvas: its new parent spans (740, 860) to (940, 1060).
  RectTransform* right =
      MakeElement("right", canvas->transform(), {.anchoredPosition = {300, 0}, .sizeDelta = {200, 200}});
  token->SetParent(right, true);
  ExpectRectNear(Bounds(token->GetCanvasCorners()), {275, 975, 50, 50});
  EXPECT_NEAR(token->anchoredPosition().x, -440, 1e-3);
  Step();
  ExpectRectNear(Bounds(token->GetCanvasCorners()), {275, 975, 50, 50});

  // Its parent grows by 100 each way: the token keeps its offset from that corner.
  right->SetSizeDelta({400, 400});
  EXPECT_NEAR(token->anchoredPosition().x, -440, 1e-3);
  EXPECT_NEAR(token->anchoredPosition().y, 140, 1e-3);
  EXPECT_NEAR(token->position().x, 200, 1e-3);
  EXPECT_NEAR(token->position().y, 900, 1e-3);
}

}  // namespace
}  // namespace forno_test
