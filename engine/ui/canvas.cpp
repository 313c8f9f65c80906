#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/i_drawable.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

void CollectGraphics(const GameObject* go, std::vector<Graphic*>& out) {
  if (!go->activeInHierarchy()) return;
  for (Graphic* g : go->GetComponents<Graphic>())
    if (g->enabled() && !g->IsDestroying()) out.push_back(g);
  for (const Transform* child : go->transform()->children())
    if (!child->gameObject()->GetComponent<Canvas>()) CollectGraphics(child->gameObject(), out);
}

std::vector<const Canvas*>& Canvases() {
  static std::vector<const Canvas*> canvases;
  return canvases;
}

}  // namespace

Canvas::Canvas() { Canvases().push_back(this); }

Canvas::~Canvas() { std::erase(Canvases(), this); }

bool Canvas::OnObject(const GameObject* go) {
  for (const Canvas* c : Canvases())
    if (c->gameObject() == go && !c->IsDestroying()) return true;
  return false;
}

void Canvas::Awake() {
  if (!rectTransform())
    Log::Error("Canvas on '" + name() +
               "' needs a RectTransform: create it with GameObject::CreateWith<RectTransform>");
  RectTransform::MarkAllChanged();
}

void Canvas::OnDestroy() { RectTransform::MarkAllChanged(); }

void Canvas::LateUpdate() { RectTransform::RefreshChangedLayout(); }

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(transform()); }

float Canvas::scaleFactor() { return Screen::viewport().width / kReferenceResolution.x; }

Vector2 Canvas::size() { return {kReferenceResolution.x, Screen::viewport().height / scaleFactor()}; }

Vector2 Canvas::CanvasToScreen(Vector2 p) {
  Rect vp = Screen::viewport();
  float s = scaleFactor();
  return {vp.x + p.x * s, vp.yMax() - p.y * s};
}

Vector2 Canvas::ScreenToCanvas(Vector2 p) {
  Rect vp = Screen::viewport();
  float s = scaleFactor();
  return {(p.x - vp.x) / s, (vp.yMax() - p.y) / s};
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
  std::vector<Graphic*> out;
  if (!isActiveAndEnabled() || IsDestroying()) return out;
  CollectGraphics(gameObject(), out);
  return out;
}

std::vector<Canvas*> Canvas::AllInDrawOrder() {
  std::vector<Canvas*> out;
  for (Canvas* c : Engine::Get().FindObjectsOfType<Canvas>())
    if (c->enabled()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

void Canvas::DrawAll(DrawDevice& device) {
  const Rect vp = Screen::viewport();
  const float s = scaleFactor();
  const Matrix2D canvasToScreen{s, 0, 0, -s, vp.x, vp.yMax()};
  for (Canvas* canvas : AllInDrawOrder())
    for (Graphic* g : canvas->GraphicsInDrawOrder()) {
      auto* d = dynamic_cast<IDrawable*>(g);
      if (!d) continue;
      const float alpha = CanvasGroup::Evaluate(g->gameObject()).alpha;
      if (alpha <= 0) continue;
      d->Draw(DrawContext{device, canvasToScreen, s, alpha, Time::unscaledTime()});
    }
}

}  // namespace engine
