// The orthographic camera that shows the world. It looks down +z from its transform's
// position, turned by the transform's rotation about z, and fills the screen's viewport.
// Screen points are pixels with (0,0) at the top-left and y down (SDL's convention); world
// y is up. A screen point's z is its distance in front of the camera.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 5;  // half the visible height, in world units
  Color backgroundColor = Color::FromRGB(0x303030);
  bool isMain = true;  // a candidate for main()

  Camera();
  ~Camera() override;
  Camera(const Camera&) = delete;
  Camera& operator=(const Camera&) = delete;

  // Width over height of the viewport it draws into.
  float aspect() const;
  // The viewport in screen pixels (Screen::viewport()).
  Rect pixelRect() const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;

  // The first enabled camera marked isMain in the loaded scenes (the active scene's before the
  // persistent one's), or nullptr; a walk of the few cameras there are.
  static Camera* main();
};

}  // namespace engine
