// Drives the engine the way a player does: frames at a fixed step, and taps, drags, circles
// and rubs as real pointer events over real frames. Needs only the engine; the app's Harness
// adds booting the real game to it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/input/key.h"

namespace forno_test {

using engine::Vector2;

// Where a point given to the driver lives: screen pixels (top-left origin, y down), the
// interface canvas (1080 wide reference, bottom-left origin, y up, as the canvas itself) or
// the world under the main camera.
enum class Space { Screen, Canvas, World };

class Driver {
 public:
  static constexpr double kStep = 1.0 / 60.0;

  // Loads NAME and runs the frame that builds it.
  void LoadScene(const std::string& name);
  void Step(int frames = 1);
  void StepSeconds(double seconds);
  // Steps until PRED holds, at most MAX_SECONDS; returns whether it held.
  bool StepUntil(const std::function<bool()>& pred, double maxSeconds = 30);
  // For work other threads do in real time (an empty frame takes far less than a millisecond,
  // so a bound in game seconds would give up long before a worker answers): steps frames about
  // a millisecond of real time apart until PRED holds, at most REAL_SECONDS.
  static bool StepUntilForReal(const std::function<bool()>& pred, double realSeconds = 10);
  static void StepForReal(double realSeconds);

  // Pointer gestures, each made of real pointer events over real frames.
  static Vector2 ToScreen(Vector2 p, Space space);
  void PointerDown(Vector2 p, Space space = Space::Screen, int pointerId = 0);
  void PointerMove(Vector2 p, Space space = Space::Screen, int pointerId = 0);
  void PointerUp(Vector2 p, Space space = Space::Screen, int pointerId = 0);
  // Down, one frame, up, one frame.
  void Tap(Vector2 p, Space space = Space::Screen, int pointerId = 0);
  // Down at the first point, moves along the path over SECONDS (one move per frame), up at the end.
  void Drag(const std::vector<Vector2>& path, Space space = Space::Screen, double seconds = 0.3, int pointerId = 0);
  // A drag round CENTRE, starting at angle START_DEG (0 = right, counter-clockwise positive),
  // TURNS times round, in the given sense.
  void Circle(Vector2 centre, float radius, bool clockwise, Space space = Space::Screen, float turns = 1.0f,
              double seconds = 0.6, float startDeg = 90.0f, int pointerId = 0);
  // A straight drag from FROM to TO.
  void Stroke(Vector2 from, Vector2 to, Space space = Space::Screen, double seconds = 0.25, int pointerId = 0);
  // Rubbing a finger over AREA (a rectangle in SPACE): back and forth in ROWS lines from one
  // edge to the other, without lifting, the way a player spreads sauce.
  void Rub(engine::Rect area, Space space = Space::Screen, int rows = 6, double seconds = 1.5, int pointerId = 0);
  // The middle of an interface element, where a player's finger goes to press it, in canvas
  // units; a failure (and the origin) when there is no such element or it has no rectangle.
  static Vector2 CentreOf(const engine::Component* element);
  static Vector2 CentreOf(const std::string& name);
  // A tap at the middle of an interface element; none (and a failure) without one.
  void TapCentreOf(const engine::Component* element);
  void TapCentreOf(const std::string& name);
  // What a tap at the middle of an interface element lands on.
  static engine::GameObject* HitAtCentreOf(const engine::Component* element);
  void PressKey(engine::Key key);
  // Draws the current frame into a PNG at PATH (for looking at a state a test reaches).
  bool SaveScreenshot(const std::string& path) const;

  template <class T>
  T* Find(bool includeInactive = true) const {
    return engine::Engine::Get().FindObjectOfType<T>(includeInactive);
  }
  template <class T>
  std::vector<T*> FindAll(bool includeInactive = true) const {
    return engine::Engine::Get().FindObjectsOfType<T>(includeInactive);
  }
  engine::GameObject* FindObject(const std::string& name) const { return engine::Engine::Get().Find(name); }
};

}  // namespace forno_test
