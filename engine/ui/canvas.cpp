#include "engine/ui/canvas.h"

#include <algorithm>
#include <cstdint>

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

// The enabled canvases and their graphics as the hierarchy last stood, rebuilt when it changes,
// so a settled frame draws from it with no type lookups.
struct DrawList {
  struct Entry {
    Graphic* graphic;
    IDrawable* drawable;          // null for a graphic that draws nothing
    size_t linksBegin, linksEnd;  // its canvas groups, in links
  };
  uint64_t version = UINT64_MAX;
  std::vector<Canvas*> canvases;  // creation order
  std::vector<size_t> ends;       // where each canvas's entries end
  std::vector<Entry> entries;
  std::vector<CanvasGroup::Link> links;
  std::vector<size_t> sorted;  // indices into canvases by sorting order, redone every frame
};

DrawList& CurrentDrawList() {
  static DrawList list;
  if (list.version == GameObject::structureVersion()) return list;
  list.version = GameObject::structureVersion();
  list.canvases.clear();
  list.ends.clear();
  list.entries.clear();
  list.links.clear();
  std::vector<Graphic*> graphics;
  for (Canvas* c : Engine::Get().FindObjectsOfType<Canvas>()) {
    if (!c->enabled()) continue;
    graphics.clear();
    CollectGraphics(c->gameObject(), graphics);
    for (Graphic* g : graphics) {
      const size_t begin = list.links.size();
      CanvasGroup::CollectChain(g->gameObject(), list.links);
      list.entries.push_back({g, dynamic_cast<IDrawable*>(g), begin, list.links.size()});
    }
    list.canvases.push_back(c);
    list.ends.push_back(list.entries.size());
  }
  return list;
}

// The canvases back to front: by sorting order, creation order breaking ties. An insertion
// sort, stable and without allocation, over the few canvases there are.
const std::vector<size_t>& SortedCanvases(DrawList& list) {
  list.sorted.clear();
  for (size_t i = 0; i < list.canvases.size(); ++i) {
    size_t j = list.sorted.size();
    list.sorted.push_back(i);
    for (; j > 0 && list.canvases[list.sorted[j - 1]]->sortingOrder > list.canvases[i]->sortingOrder; --j)
      list.sorted[j] = list.sorted[j - 1];
    list.sorted[j] = i;
  }
  return list.sorted;
}

}  // namespace

Canvas::Canvas() { Canvases().push_back(this); }

Canvas::~Canvas() {
  std::erase(Canvases(), this);
  GameObject::MarkStructureChanged();
}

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
  const DrawList& list = CurrentDrawList();
  for (size_t i = 0; i < list.canvases.size(); ++i)
    if (list.canvases[i] == this)
      for (size_t e = i ? list.ends[i - 1] : 0; e < list.ends[i]; ++e) out.push_back(list.entries[e].graphic);
  return out;
}

std::vector<Canvas*> Canvas::AllInDrawOrder() {
  DrawList& list = CurrentDrawList();
  std::vector<Canvas*> out;
  for (size_t i : SortedCanvases(list)) out.push_back(list.canvases[i]);
  return out;
}

void Canvas::DrawAll(DrawDevice& device) {
  const Rect vp = Screen::viewport();
  const float s = scaleFactor();
  const Matrix2D canvasToScreen{s, 0, 0, -s, vp.x, vp.yMax()};
  DrawList& list = CurrentDrawList();
  for (size_t i : SortedCanvases(list))
    for (size_t e = i ? list.ends[i - 1] : 0; e < list.ends[i]; ++e) {
      const DrawList::Entry& entry = list.entries[e];
      if (!entry.drawable) continue;
      const CanvasGroup::Link* links = list.links.data();
      const float alpha = CanvasGroup::Evaluate(links + entry.linksBegin, links + entry.linksEnd).alpha;
      if (alpha <= 0) continue;
      entry.drawable->Draw(DrawContext{device, canvasToScreen, s, alpha, Time::unscaledTime()});
    }
}

}  // namespace engine
