/*
 * Follows a pop button through sliding in, being pressed and sliding out, and records its events
 * to check their order. The show event comes when the slide-in ends, while the hide event comes as
 * the slide-out starts, so the button stops counting as shown before it has left the screen. The
 * last tests cover the right-hand side, a missing Button component, and the kitchen button as its
 * builder makes it.
 */
#include "game/hud/pop_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/pop_button_builder.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/hud/dough_button.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using engine::GameObject;
using engine::RectTransform;
using Vorozedo::PopButton;

constexpr engine::Vector2 kCentre{540, 960};  // canvas point where the shown button sits

// A canvas with one 200-wide pop button whose shown place is the middle of the canvas.
void RegisterPopButtonScene(bool fromLeft) {
  // The scene function runs later, at LoadScene, so fromLeft is captured by value; a reference to
  // the parameter would dangle by then.
  engine::SceneManager::RegisterScene("PopButtonTest", [fromLeft] {
    auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<engine::Canvas>();
    auto* go = GameObject::CreateWith<RectTransform>("Pop", canvas->transform());
    // Inactive until the size, the Button and the side are all set, because the button settles its
    // hidden place from them when it starts: 200 wide gives x = -200 from the left and +200 from
    // the right.
    go->SetActive(false);
    static_cast<RectTransform*>(go->transform())->SetSizeDelta({200, 200});
    go->AddComponent<engine::Image>();
    go->AddComponent<engine::Button>();
    go->AddComponent<PopButton>()->_showFromLeft = fromLeft;
    go->SetActive(true);
  });
}

class PopButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterPopButtonScene(true);
    h.LoadScene("PopButtonTest");
    pop = h.Find<PopButton>();
    ASSERT_NE(pop, nullptr);
    pop->OnShow.Subscribe([this](PopButton*) { events.push_back("show"); });
    pop->OnHide.Subscribe([this](PopButton*) { events.push_back("hide"); });
    pop->OnPress.Subscribe([this](PopButton*) { events.push_back("press"); });
  }
  // Measured from the shown place, so 0 is fully in and -200 or 200 fully out.
  float X() const { return static_cast<RectTransform*>(pop->transform())->anchoredPosition().x; }

  Harness h;
  PopButton* pop = nullptr;
  std::vector<std::string> events;
};

TEST_F(PopButtonTest, StartsHiddenBesideItsSideAndIgnoresTaps) {
  EXPECT_FLOAT_EQ(X(), -200);
  EXPECT_FALSE(pop->isShown());
  h.Tap({kCentre.x - 200, kCentre.y}, Space::Canvas);  // where it waits, still half on this canvas
  EXPECT_TRUE(events.empty());
}

TEST_F(PopButtonTest, ShowSlidesInAndCountsAsShownOnlyWhenTheSlideEnds) {
  engine::Tween slide = pop->Show();
  EXPECT_TRUE(slide.IsActive());
  h.StepSeconds(PopButton::kSlideDuration / 2);
  EXPECT_FALSE(pop->isShown());
  EXPECT_TRUE(events.empty());
  // Half a slide has already passed, so another whole one runs well beyond the end.
  h.StepSeconds(PopButton::kSlideDuration);
  EXPECT_TRUE(pop->isShown());
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_EQ(events, std::vector<std::string>{"show"});
}

TEST_F(PopButtonTest, ShowingAShownOneAndHidingAHiddenOneReturnNoTweenAndRaiseNothing) {
  EXPECT_FALSE(pop->Hide().IsActive());
  // SetShow puts the button in its shown place at once, without a slide and without the show
  // event, which is why the list stays empty.
  pop->SetShow();
  EXPECT_FALSE(pop->Show().IsActive());
  h.StepSeconds(1);
  EXPECT_TRUE(events.empty());
  EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(PopButtonTest, ATapPressesThenHidesAndTheSlideOutRefusesMorePresses) {
  pop->Show();
  h.StepSeconds(0.5);
  h.Tap(kCentre, Space::Canvas);
  // All three are there right after the tap, with no slide-out waited for: hide is raised when the
  // slide starts.
  EXPECT_EQ(events, (std::vector<std::string>{"show", "press", "hide"}));
  EXPECT_FALSE(pop->isShown());
  h.Tap(kCentre, Space::Canvas);  // still over the centre early in the slide
  EXPECT_EQ(events.size(), 3u);
  h.StepSeconds(0.5);
  EXPECT_FALSE(pop->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(X(), -200);
}

TEST_F(PopButtonTest, ShowDuringTheSlideOutCountsAsShownOnlyOnceBackAndStaysVisible) {
  pop->SetShow();
  pop->Press();
  h.Step(2);
  EXPECT_FALSE(pop->isShown());
  EXPECT_TRUE(pop->Show().IsActive());
  // The button has barely moved after two frames, yet the slide back still takes its full
  // duration, so just short of it the button doesn't count as shown.
  h.StepSeconds(PopButton::kSlideDuration - 0.05);
  EXPECT_FALSE(pop->isShown());
  // Also runs past the time at which the interrupted slide-out would have ended and switched the
  // object off.
  h.StepSeconds(0.5);
  EXPECT_TRUE(pop->isShown());
  EXPECT_TRUE(pop->gameObject()->activeSelf()) << "the overtaken slide-out must not hide it";
  EXPECT_EQ(events, (std::vector<std::string>{"press", "hide", "show"}));
}

TEST(PopButton, FromTheRightItHidesAtPlusWidth) {
  Harness h;
  RegisterPopButtonScene(false);
  h.LoadScene("PopButtonTest");
  auto* pop = h.Find<PopButton>();
  EXPECT_FLOAT_EQ(static_cast<RectTransform*>(pop->transform())->anchoredPosition().x, 200);
}

TEST(PopButton, WithoutAButtonItSaysSoAndStaysPut) {
  Harness h;
  engine::SceneManager::RegisterScene("Bare",
                                      [] { GameObject::CreateWith<RectTransform>("Bare")->AddComponent<PopButton>(); });
  h.LoadScene("Bare");
  // Exactly one error, carrying the object's name. Show afterwards returns an inactive tween
  // instead of moving anything.
  EXPECT_EQ(h.log().Count(engine::LogLevel::Error, "PopButton Bare"), 1);
  EXPECT_FALSE(h.Find<PopButton>()->Show().IsActive());
}

// The built kitchen buttons wait wholly off the canvas and, shown, are pressed through their face.
TEST(PopButton, BuiltOnesWaitOffScreenBesideTheirEdgeAndArePressedOnTheirFace) {
  for (bool fromLeft : {true, false}) {
    Harness h;
    engine::SceneManager::RegisterScene("Kitchen buttons", [fromLeft] {
      auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<engine::Canvas>();
      pop_button_builder::BuildPopButton<Vorozedo::DoughButton>(canvas->transform(),
                                                                {"To dough", "art/icon_dough.svg", fromLeft, 1500});
    });
    h.LoadScene("Kitchen buttons");
    auto* pop = h.Find<Vorozedo::DoughButton>();
    ASSERT_NE(pop, nullptr);
    auto* face = static_cast<RectTransform*>(h.FindObject("To dough face")->transform());
    auto corners = face->GetCanvasCorners();
    if (fromLeft) {
      // Corner 0 lies on the face's left edge and corner 2 on its right. Hidden on the left, even
      // the right edge must be at or below 0; hidden on the right, even the left edge must be at
      // or past the canvas width.
      EXPECT_LE(corners[2].x, 0) << "hidden left of the canvas";
    } else {
      EXPECT_GE(corners[0].x, engine::Canvas::kReferenceResolution.x) << "hidden right of the canvas";
    }
    int presses = 0;
    pop->OnPress.Subscribe([&presses](PopButton*) { ++presses; });
    pop->Show();
    h.StepSeconds(0.5);
    // Read again because the earlier corners describe the hidden place; now both edges must lie
    // within the canvas.
    corners = face->GetCanvasCorners();
    EXPECT_GE(corners[0].x, 0);
    EXPECT_LE(corners[2].x, engine::Canvas::kReferenceResolution.x);
    // The tap lands on the face, a separate object from the one with the pop button, and must
    // still reach the button's press event.
    h.TapCentreOf(face);
    EXPECT_EQ(presses, 1) << (fromLeft ? "from the left" : "from the right");
  }
}

}  // namespace
}  // namespace forno_test
