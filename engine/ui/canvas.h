// The root of an interface tree, drawn over the world into the screen's viewport. Canvas
// units are laid out for a 1080 × 1920 reference screen and scaled to match the viewport's
// width, so a taller screen (up to 9:21) shows more canvas height, never less width. Canvas
// space has its origin at the bottom-left and y up; every canvas shares it.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class DrawDevice;
class Graphic;
class RectTransform;

class Canvas : public Component {
 public:
  static constexpr Vector2 kReferenceResolution{1080, 1920};

  // Canvases draw in increasing sortingOrder; the highest is on top and is hit first.
  int sortingOrder = 0;

  Canvas();
  ~Canvas() override;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void Awake() override;
  // Keeps the elements' transforms in step with the layout before the frame is drawn, laying
  // out only what changed.
  void LateUpdate() override;
  void OnDestroy() override;

  // Whether GO holds a live canvas; a walk of the few canvases, no type lookup.
  static bool OnObject(const GameObject* go);

  RectTransform* rectTransform() const;

  // Screen pixels per canvas unit.
  static float scaleFactor();
  // The canvas in canvas units: the reference width by as much height as the viewport shows.
  static Vector2 size();
  // Screen pixels (top-left origin, y down) to and from canvas units.
  static Vector2 CanvasToScreen(Vector2 canvasPoint);
  static Vector2 ScreenToCanvas(Vector2 screenPoint);

  // The active graphics of this canvas, back to front: hierarchy order, later siblings on top.
  // A canvas nested inside keeps its own graphics.
  std::vector<Graphic*> GraphicsInDrawOrder() const;
  // The enabled canvases of the loaded scenes, back to front (creation order breaks ties).
  static std::vector<Canvas*> AllInDrawOrder();
  // Draws every canvas, back to front, each graphic faded by its canvas groups: the layer the
  // render pipeline draws over the world.
  static void DrawAll(DrawDevice& device);
};

}  // namespace engine
