#include "engine/ui/graphic_raycaster.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

Graphic* GraphicRaycaster::Raycast(Vector2 canvasPoint) {
  std::vector<Canvas*> canvases = Canvas::AllInDrawOrder();
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    std::vector<Graphic*> graphics = (*c)->GraphicsInDrawOrder();
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
      if ((*g)->raycastTarget && (*g)->RaycastHit(canvasPoint) &&
          CanvasGroup::Evaluate((*g)->gameObject()).blocksRaycasts)
        return *g;
  }
  return nullptr;
}

}  // namespace engine
