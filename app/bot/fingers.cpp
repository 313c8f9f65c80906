/*
 * Turns gestures given in screen, canvas or world points into events of a single pointer, number
 * 0. Circles and rubs become paths for Drag; Drag and Tap go through Send, which converts the
 * point, hands it to the sink and runs one frame. Once a step returns false no more frames run,
 * though events still reach the sink.
 */
#include "app/bot/fingers.h"

#include <algorithm>

#include "engine/input/gesture_path.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace bot {

using engine::Vector2;

PointerSink PointerSink::EngineInput() {
  return {[](Kind kind, Vector2 p) {
    switch (kind) {
      case Kind::Down: engine::Input::QueuePointerDown(0, p); break;
      case Kind::Move: engine::Input::QueuePointerMove(0, p); break;
      case Kind::Up: engine::Input::QueuePointerUp(0, p); break;
    }
  }};
}

PointerSink PointerSink::Nowhere() {
  return {[](Kind, Vector2) {}};
}

// World points lie on the z = 0 plane; without a main camera they come back unconverted.
Vector2 Fingers::ToScreen(Vector2 p, Space space) {
  switch (space) {
    case Space::Screen: return p;
    case Space::Canvas: return engine::Canvas::CanvasToScreen(p);
    case Space::World: {
      engine::Camera* cam = engine::Camera::main();
      return cam ? cam->WorldToScreenPoint(engine::Vector3(p.x, p.y, 0)).xy() : p;
    }
  }
  return p;
}

bool Fingers::Wait(int frames) {
  for (int i = 0; i < frames && !quitting_; ++i) quitting_ = !step_();
  return !quitting_;
}

// Rounds to the nearest frame but runs at least one: 0.5 s is 30 frames, 0 s is 1.
bool Fingers::WaitSeconds(double seconds) { return Wait(std::max(1, static_cast<int>(seconds / kFrame + 0.5))); }

void Fingers::Send(PointerSink::Kind kind, Vector2 p, Space space) {
  sink_.send(kind, ToScreen(p, space));
  Wait();
}

void Fingers::Tap(Vector2 p, Space space) {
  Send(PointerSink::Kind::Down, p, space);
  Send(PointerSink::Kind::Up, p, space);
}

void Fingers::Drag(const std::vector<Vector2>& path, Space space, double seconds) {
  if (path.empty()) return;
  Send(PointerSink::Kind::Down, path.front(), space);
  // One sample a frame, spread by length: a quick swipe gives few samples far apart, as a phone does.
  engine::PathWalk walk(path);
  const int frames = std::max(1, static_cast<int>(seconds / kFrame + 0.5));
  // Starts at 1 because Down has already sent the path's start; the last move has fraction 1.
  for (int f = 1; f <= frames; ++f)
    Send(PointerSink::Kind::Move, walk.At(static_cast<float>(f) / static_cast<float>(frames)), space);
  Send(PointerSink::Kind::Up, path.back(), space);
}

// SECONDS covers all the turns together: 0.7 s gives 42 moves.
void Fingers::Circle(Vector2 centre, float radius, bool clockwise, Space space, float turns, double seconds) {
  Drag(engine::CirclePath(centre, radius, clockwise, space == Space::Screen, turns, 90), space, seconds);
}

void Fingers::Rub(engine::Rect area, Space space, int rows, double seconds) {
  Drag(engine::RubPath(area, rows), space, seconds);
}

}  // namespace bot
