// The raw side of input: backends, tests and the replayer queue pointer and key events here,
// the event system applies them in order during the frame's input phase, and the game polls
// the result. Every pointer is a touch; pointer 0 also reads as the mouse. With multi-touch
// off (Application::multiTouchEnabled) only the first pressed pointer counts: another one that
// goes down meanwhile is ignored until it lifts.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/key.h"
#include "engine/input/pointer_event.h"
#include "engine/input/touch.h"

namespace engine {

class Input {
 public:
  // Screen pixels, (0,0) at the top-left, y down. A move of a pointer that is not down is a
  // hover (the mouse).
  static void QueuePointerDown(int pointerId, Vector2 screenPosition);
  static void QueuePointerMove(int pointerId, Vector2 screenPosition);
  static void QueuePointerUp(int pointerId, Vector2 screenPosition);
  static void QueueKey(Key key, bool down);

  static bool GetKey(Key key);      // held
  static bool GetKeyDown(Key key);  // went down this frame
  static bool GetKeyUp(Key key);    // went up this frame

  // The pressed pointers, in the order they went down, plus those that lifted this frame.
  static int touchCount();
  static Touch GetTouch(int index);

  // Button 0 is pointer 0; there are no other buttons.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();

  // Forgets queued events and all pointer and key state.
  static void Reset();

  // What the event system takes from here each frame.
  enum class Kind { PointerDown, PointerMove, PointerUp, Key };
  struct QueuedEvent {
    Kind kind;
    int pointerId = 0;
    Vector2 position{};
    Key key = Key::Back;
    bool keyDown = false;
  };
  // Raised for every queued event as the frame takes it, before it is applied (the recorder).
  static Event<const QueuedEvent&>& taken();

  // One pointer event that counts, as the event system routes it.
  struct PointerSample {
    int pointerId;
    PointerPhase phase;  // Down, Move or Up
    bool pressed;        // down after the event (a Move that is not pressed is a hover)
    Vector2 position, delta, pressPosition;
  };

 private:
  friend class EventSystem;

  // Starts a frame: lifted touches go, the this-frame flags clear.
  static void BeginFrame();
  // The events queued so far; ones queued while they are applied wait for the next frame.
  static std::vector<QueuedEvent> TakeQueued();
  // Updates the polled state; a pointer event that counts comes back for routing.
  static std::optional<PointerSample> Apply(const QueuedEvent& e);
};

}  // namespace engine
