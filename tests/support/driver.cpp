#include "tests/support/driver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/input/event_system.h"
#include "engine/input/gesture_path.h"
#include "engine/input/input.h"
#include "engine/platform/screenshot.h"
#include "engine/render/camera.h"
#include "engine/render/render_pipeline.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace forno_test {

using namespace engine;

namespace {

// ELEMENT's rectangle, or a failure saying why there is none.
const RectTransform* RectOf(const Component* element) {
  if (!element) {
    ADD_FAILURE() << "no interface element";
    return nullptr;
  }
  const RectTransform* rect = RectTransform::Of(element->transform());
  if (!rect) ADD_FAILURE() << element->gameObject()->name << " is not an interface element";
  return rect;
}

// The element named NAME, or a failure.
const Component* Named(const std::string& name) {
  GameObject* go = Engine::Get().Find(name);
  if (!go) ADD_FAILURE() << "no " << name;
  return go ? go->transform() : nullptr;
}

}  // namespace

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
  PathWalk walk(path);
  int frames = std::max(1, static_cast<int>(seconds / kStep + 0.5));
  for (int f = 1; f <= frames; ++f)
    PointerMove(walk.At(static_cast<float>(f) / static_cast<float>(frames)), space, pointerId);
  PointerUp(path.back(), space, pointerId);
}

void Driver::Circle(Vector2 centre, float radius, bool clockwise, Space space, float turns, double seconds,
                    float startDeg, int pointerId) {
  Drag(CirclePath(centre, radius, clockwise, space == Space::Screen, turns, startDeg), space, seconds, pointerId);
}

void Driver::Stroke(Vector2 from, Vector2 to, Space space, double seconds, int pointerId) {
  Drag({from, to}, space, seconds, pointerId);
}

void Driver::Rub(engine::Rect area, Space space, int rows, double seconds, int pointerId) {
  Drag(RubPath(area, rows), space, seconds, pointerId);
}

bool Driver::SaveScreenshot(const std::string& path) const {
  engine::RenderPipeline pipeline;
  const bool saved = engine::Screenshot::Capture(engine::Screen::width(), engine::Screen::height(), path,
                                                 [&pipeline](SDL_Renderer* r) {
                                                   pipeline.DrawSettledFrame(r);
                                                   pipeline.Release();
                                                 });
  return saved;
}

Vector2 Driver::CentreOf(const Component* element) {
  const RectTransform* rect = RectOf(element);
  if (!rect) return {};
  const auto corners = rect->GetCanvasCorners();
  return (corners[0] + corners[2]) * 0.5f;
}

Vector2 Driver::CentreOf(const std::string& name) {
  const Component* element = Named(name);
  return element ? CentreOf(element) : Vector2{};
}

void Driver::TapCentreOf(const Component* element) {
  if (RectOf(element)) Tap(CentreOf(element), Space::Canvas);
}

void Driver::TapCentreOf(const std::string& name) {
  if (const Component* element = Named(name)) TapCentreOf(element);
}

GameObject* Driver::HitAtCentreOf(const Component* element) {
  if (!RectOf(element)) return nullptr;
  return EventSystem::Raycast(ToScreen(CentreOf(element), Space::Canvas)).object;
}

void Driver::PressKey(Key key) {
  Input::QueueKey(key, true);
  Step();
  Input::QueueKey(key, false);
  Step();
}

}  // namespace forno_test
