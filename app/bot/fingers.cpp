#include "app/bot/fingers.h"

#include <algorithm>
#include <cmath>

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
  std::vector<float> lengths{0};
  for (size_t i = 1; i < path.size(); ++i) lengths.push_back(lengths.back() + Vector2::Distance(path[i - 1], path[i]));
  const int frames = std::max(1, static_cast<int>(seconds / kFrame + 0.5));
  size_t seg = 1;
  for (int f = 1; f <= frames; ++f) {
    const float at = lengths.back() * static_cast<float>(f) / static_cast<float>(frames);
    while (seg + 1 < path.size() && lengths[seg] < at) ++seg;
    Vector2 p = path.back();
    if (seg < path.size()) {
      const float segLen = lengths[seg] - lengths[seg - 1];
      const float t = segLen > 0 ? (at - lengths[seg - 1]) / segLen : 1.0f;
      p = path[seg - 1] + (path[seg] - path[seg - 1]) * std::clamp(t, 0.0f, 1.0f);
    }
    Send(PointerSink::Kind::Move, p, space);
  }
  Send(PointerSink::Kind::Up, path.back(), space);
}

void Fingers::Circle(Vector2 centre, float radius, bool clockwise, Space space, float turns, double seconds) {
  const int points = std::max(8, static_cast<int>(48 * turns));
  std::vector<Vector2> path;
  // Screen space has y down, so the sense of a turn flips there.
  const float sense = (clockwise ? -1.0f : 1.0f) * (space == Space::Screen ? -1.0f : 1.0f);
  for (int i = 0; i <= points; ++i) {
    const float a =
        (90.0f + sense * 360.0f * turns * static_cast<float>(i) / static_cast<float>(points)) * engine::kDeg2Rad;
    path.push_back(centre + Vector2(std::cos(a), std::sin(a)) * radius);
  }
  Drag(path, space, seconds);
}

void Fingers::Rub(Vector2 min, Vector2 size, Space space, int rows, double seconds) {
  rows = std::max(1, rows);
  std::vector<Vector2> path;
  for (int r = 0; r < rows; ++r) {
    const float y = min.y + size.y * (static_cast<float>(r) + 0.5f) / static_cast<float>(rows);
    const bool leftToRight = r % 2 == 0;
    path.emplace_back(leftToRight ? min.x : min.x + size.x, y);
    path.emplace_back(leftToRight ? min.x + size.x : min.x, y);
  }
  Drag(path, space, seconds);
}

}  // namespace bot
