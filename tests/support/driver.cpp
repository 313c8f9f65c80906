#include "tests/support/driver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/platform/screenshot.h"
#include "engine/render/camera.h"
#include "engine/render/render_pipeline.h"
#include "engine/ui/canvas.h"

namespace forno_test {

using namespace engine;

void Driver::LoadScene(const std::string& name) {
  SceneManager::LoadScene(name);
  Step();
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) Engine::Get().Frame(kStep);
}

void Driver::StepSeconds(double seconds) {
  int frames = static_cast<int>(seconds / kStep + 0.5);
  Step(frames);
}

bool Driver::StepUntil(const std::function<bool()>& pred, double maxSeconds) {
  for (double t = 0; t < maxSeconds; t += kStep) {
    if (pred()) return true;
    Step();
  }
  return pred();
}

bool Driver::StepUntilForReal(const std::function<bool()>& pred, double realSeconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    Engine::Get().Frame(kStep);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void Driver::StepForReal(double realSeconds) {
  StepUntilForReal([] { return false; }, realSeconds);
}

Vector2 Driver::ToScreen(Vector2 p, Space space) {
  switch (space) {
    case Space::Screen: return p;
    case Space::Canvas: return Canvas::CanvasToScreen(p);
    case Space::World: {
      Camera* cam = Camera::main();
      if (!cam) {
        ADD_FAILURE() << "no main camera to place a world point";
        return p;
      }
      return cam->WorldToScreenPoint(Vector3(p.x, p.y, 0)).xy();
    }
  }
  return p;
}

void Driver::PointerDown(Vector2 p, Space space, int pointerId) {
  Input::QueuePointerDown(pointerId, ToScreen(p, space));
  Step();
}

void Driver::PointerMove(Vector2 p, Space space, int pointerId) {
  Input::QueuePointerMove(pointerId, ToScreen(p, space));
  Step();
}

void Driver::PointerUp(Vector2 p, Space space, int pointerId) {
  Input::QueuePointerUp(pointerId, ToScreen(p, space));
  Step();
}

void Driver::Tap(Vector2 p, Space space, int pointerId) {
  PointerDown(p, space, pointerId);
  PointerUp(p, space, pointerId);
}

void Driver::Drag(const std::vector<Vector2>& path, Space space, double seconds, int pointerId) {
  if (path.empty()) return;
  PointerDown(path.front(), space, pointerId);
  // Moves are spread over the path's length so every part gets its share of frames.
  std::vector<float> lengths{0};
  for (size_t i = 1; i < path.size(); ++i) lengths.push_back(lengths.back() + Vector2::Distance(path[i - 1], path[i]));
  int frames = std::max(1, static_cast<int>(seconds / kStep + 0.5));
  size_t seg = 1;
  for (int f = 1; f <= frames; ++f) {
    float at = lengths.back() * static_cast<float>(f) / static_cast<float>(frames);
    while (seg + 1 < path.size() && lengths[seg] < at) ++seg;
    Vector2 p = path.back();
    if (seg < path.size()) {
      float segLen = lengths[seg] - lengths[seg - 1];
      float t = segLen > 0 ? (at - lengths[seg - 1]) / segLen : 1.0f;
      p = path[seg - 1] + (path[seg] - path[seg - 1]) * std::clamp(t, 0.0f, 1.0f);
    }
    PointerMove(p, space, pointerId);
  }
  PointerUp(path.back(), space, pointerId);
}

void Driver::Circle(Vector2 centre, float radius, bool clockwise, Space space, float turns, double seconds,
                    float startDeg, int pointerId) {
  int points = std::max(8, static_cast<int>(48 * turns));
  std::vector<Vector2> path;
  // Screen space has y down, so the sense of a turn flips there.
  float sense = (clockwise ? -1.0f : 1.0f) * (space == Space::Screen ? -1.0f : 1.0f);
  for (int i = 0; i <= points; ++i) {
    float a = (startDeg + sense * 360.0f * turns * static_cast<float>(i) / static_cast<float>(points)) * kDeg2Rad;
    path.push_back(centre + Vector2(std::cos(a), std::sin(a)) * radius);
  }
  Drag(path, space, seconds, pointerId);
}

void Driver::Stroke(Vector2 from, Vector2 to, Space space, double seconds, int pointerId) {
  Drag({from, to}, space, seconds, pointerId);
}

void Driver::Rub(engine::Rect area, Space space, int rows, double seconds, int pointerId) {
  rows = std::max(1, rows);
  std::vector<Vector2> path;
  for (int r = 0; r < rows; ++r) {
    const float y = area.y + area.height * (static_cast<float>(r) + 0.5f) / static_cast<float>(rows);
    const bool leftToRight = r % 2 == 0;
    path.emplace_back(leftToRight ? area.x : area.x + area.width, y);
    path.emplace_back(leftToRight ? area.x + area.width : area.x, y);
  }
  Drag(path, space, seconds, pointerId);
}

bool Driver::SaveScreenshot(const std::string& path) const {
  engine::RenderPipeline pipeline;
  const bool saved = engine::Screenshot::Capture(engine::Screen::width(), engine::Screen::height(), path,
                                                 [&pipeline](SDL_Renderer* r) {
                                                   pipeline.DrawFrame(r);
                                                   pipeline.Release();
                                                 });
  return saved;
}

void Driver::PressKey(Key key) {
  Input::QueueKey(key, true);
  Step();
  Input::QueueKey(key, false);
  Step();
}

}  // namespace forno_test
