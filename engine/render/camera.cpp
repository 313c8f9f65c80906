#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

// Camera space: origin at the camera, x right and y up, in world units.
Matrix2D CameraToWorld(const Transform* t) { return Matrix2D::TRS(t->position().xy(), t->eulerAngles().z, {1, 1}); }

std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

}  // namespace

Camera::Camera() { Cameras().push_back(this); }

Camera::~Camera() { std::erase(Cameras(), this); }

float Camera::aspect() const {
  Rect vp = pixelRect();
  return vp.width / vp.height;
}

Rect Camera::pixelRect() const { return Screen::viewport(); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Rect vp = pixelRect();
  float u = (screen.x - vp.x) / vp.width;       // 0 at the left edge, 1 at the right
  float v = 1 - (screen.y - vp.y) / vp.height;  // 0 at the bottom edge, 1 at the top
  Vector2 view{(2 * u - 1) * orthographicSize * aspect(), (2 * v - 1) * orthographicSize};
  Vector2 world = CameraToWorld(transform()).MultiplyPoint(view);
  return {world.x, world.y, transform()->position().z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Rect vp = pixelRect();
  Vector2 view = CameraToWorld(transform()).Inverse().MultiplyPoint(world.xy());
  float u = (view.x / (orthographicSize * aspect()) + 1) / 2;
  float v = (view.y / orthographicSize + 1) / 2;
  return {vp.x + u * vp.width, vp.y + (1 - v) * vp.height, world.z - transform()->position().z};
}

Camera* Camera::main() {
  Camera* persistent = nullptr;
  for (Camera* c : Cameras()) {
    if (!c->isMain || !c->gameObject() || c->IsDestroying() || c->gameObject()->IsDestroying()) continue;
    if (!c->isActiveAndEnabled()) continue;
    if (!Engine::Get().IsPersistent(c->gameObject())) return c;
    if (!persistent) persistent = c;
  }
  return persistent;
}

}  // namespace engine
