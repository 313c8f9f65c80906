#include "engine/core/application.h"
#include "input_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

TEST_F(InputTest, GetKeyDownHoldsForExactlyTheFrameTheKeyWentDown) {
  Input::QueueKey(Key::Back, true);
  EXPECT_FALSE(Input::GetKeyDown(Key::Back)) << "queued events wait for the input phase";
  Step();
  EXPECT_TRUE(Input::GetKeyDown(Key::Back));
  EXPECT_TRUE(Input::GetKey(Key::Back));
  EXPECT_FALSE(Input::GetKeyDown(Key::Return));
  Input::QueueKey(Key::Back, true);  // a key repeat changes nothing
  Step();
  EXPECT_FALSE(Input::GetKeyDown(Key::Back));
  EXPECT_TRUE(Input::GetKey(Key::Back));
  Input::QueueKey(Key::Back, false);
  Step();
  EXPECT_TRUE(Input::GetKeyUp(Key::Back));
  EXPECT_FALSE(Input::GetKey(Key::Back));
  Step();
  EXPECT_FALSE(Input::GetKeyUp(Key::Back));
}

TEST_F(InputTest, AKeyPressedAndReleasedWithinOneFrameStillShowsBoth) {
  Input::QueueKey(Key::Back, true);
  Input::QueueKey(Key::Back, false);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(Key::Back));
  EXPECT_TRUE(Input::GetKeyUp(Key::Back));
  EXPECT_FALSE(Input::GetKey(Key::Back));
}

TEST_F(InputTest, ABackKeyHandlerInUpdateSeesItOnce) {
  struct BackCounter : Component {
    int seen = 0;
    void Update() override { seen += Input::GetKeyDown(Key::Back) ? 1 : 0; }
  };
  auto* counter = GameObject::Create("menu")->AddComponent<BackCounter>();
  Step();
  Input::QueueKey(Key::Back, true);
  Step(5);
  EXPECT_EQ(counter->seen, 1);
}

TEST_F(InputTest, TouchesGoThroughTheirPhasesFrameByFrame) {
  Application::SetMultiTouchEnabled(true);
  Input::QueuePointerDown(3, {100, 100});
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

  Input::QueuePointerDown(5, {300, 300});
  Input::QueuePointerMove(3, {110, 100});
  Input::QueuePointerMove(3, {120, 90});
  Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{20, -10}));
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{120, 90}));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 5);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

  Input::QueuePointerUp(3, {120, 90});
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(1).deltaPosition, (Vector2{}));
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 5);
}

TEST_F(InputTest, PointerZeroReadsAsTheMouse) {
  Input::QueuePointerMove(0, {50, 60});
  Step();
  EXPECT_EQ(Input::mousePosition(), (Vector2{50, 60}));
  EXPECT_EQ(Input::touchCount(), 0) << "a hovering mouse is no touch";
  Input::QueuePointerDown(0, {50, 60});
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButton(1));
  Input::QueuePointerMove(0, {70, 80});
  Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), (Vector2{70, 80}));
  Input::QueuePointerUp(0, {70, 80});
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstFingerIsATouch) {
  Input::QueuePointerDown(1, {100, 100});
  Input::QueuePointerDown(2, {200, 200});
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

TEST_F(InputTest, EventsQueuedByAHandlerWaitForTheNextFrame) {
  Recorder* box = WorldBox("box", {0, 0});
  box->onDown = [](Recorder*) { Input::QueuePointerUp(0, World({0, 0})); };
  Down(World({0, 0}));
  EXPECT_EQ(CountOf("box.Up"), 0);
  Step();
  EXPECT_EQ(CountOf("box.Up"), 1);
}

TEST_F(InputTest, InstallingTwiceRoutesEachEventOnce) {
  EventSystem::Install();
  WorldBox("box", {0, 0});
  Tap(World({0, 0}));
  EXPECT_EQ(CountOf("box.Down"), 1);
  EXPECT_EQ(CountOf("box.Click"), 1);
}

}  // namespace
}  // namespace forno_test
