#include "shell/art_preparation.h"

#include "engine/art/art_library.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace art_preparation {
namespace {

using namespace engine;

// Prepares SPRITE's art for its drawn part shown SHOWN_W × SHOWN_H pixels, as drawing asks.
void Prepare(const Sprite& sprite, float shownW, float shownH) {
  const Sprite::RasterSize raster = sprite.RasterSizeFor(shownW, shownH);
  ArtLibrary::Get().Prepare(sprite.art, raster.width, raster.height);
}

}  // namespace

void PrepareLoadedScenes() {
  ArtLibrary::Get().ReleasePrepared();
  Engine& engine = Engine::Get();
  if (Camera* camera = Camera::main()) {
    const Matrix2D toScreen = RenderPipeline::WorldToScreen(*camera);
    for (const SpriteRenderer* r : engine.FindObjectsOfType<SpriteRenderer>(true)) {
      if (r->sprite.empty()) continue;
      const auto w = r->WorldCorners();
      const Vector2 tl = toScreen.MultiplyPoint(w[1]), tr = toScreen.MultiplyPoint(w[2]),
                    bl = toScreen.MultiplyPoint(w[0]);
      Prepare(r->sprite, (tr - tl).magnitude(), (bl - tl).magnitude());
    }
  }
  RectTransform::RefreshChangedLayout();
  const float s = Canvas::scaleFactor();
  const Matrix2D canvasToScreen{s, 0, 0, -s, 0, 0};
  for (const Image* image : engine.FindObjectsOfType<Image>(true)) {
    const RectTransform* rt = image->rectTransform();
    if (image->sprite.empty() || !rt) continue;
    const Rect r = image->DrawnRect();
    const Matrix2D m = canvasToScreen * rt->localToCanvasMatrix();
    const Vector2 tl = m.MultiplyPoint({r.xMin(), r.yMax()}), tr = m.MultiplyPoint(r.max()),
                  bl = m.MultiplyPoint(r.min());
    Prepare(image->sprite, (tr - tl).magnitude(), (bl - tl).magnitude());
  }
}

}  // namespace art_preparation
