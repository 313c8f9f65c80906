#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {
namespace {

std::vector<const CanvasGroup*>& Groups() {
  static std::vector<const CanvasGroup*> groups;
  return groups;
}

// Adds an enabled group's share to E; STOP turns on at a group that ignores its parents.
void Apply(const CanvasGroup& g, CanvasGroup::Effective& e, bool& stop) {
  if (!g.isActiveAndEnabled()) return;
  e.alpha *= g.alpha;
  e.interactable = e.interactable && g.interactable;
  e.blocksRaycasts = e.blocksRaycasts && g.blocksRaycasts;
  stop = stop || g.ignoreParentGroups;
}

}  // namespace

CanvasGroup::CanvasGroup() { Groups().push_back(this); }

CanvasGroup::~CanvasGroup() { std::erase(Groups(), this); }

template <class F>
void CanvasGroup::ForEachOn(const GameObject* go, F&& f) {
  for (const CanvasGroup* g : Groups())
    if (g->gameObject() == go && !g->IsDestroying()) f(g);
}

CanvasGroup::Effective CanvasGroup::Evaluate(const GameObject* element) {
  Effective e;
  for (const Transform* t = element ? element->transform() : nullptr; t; t = t->parent()) {
    bool stop = false;
    ForEachOn(t->gameObject(), [&](const CanvasGroup* g) { Apply(*g, e, stop); });
    if (stop) break;
  }
  return e;
}

void CanvasGroup::CollectChain(const GameObject* element, std::vector<Link>& out) {
  for (const Transform* t = element ? element->transform() : nullptr; t; t = t->parent()) {
    const size_t before = out.size();
    ForEachOn(t->gameObject(), [&](const CanvasGroup* g) { out.push_back({g, false}); });
    if (out.size() > before) out.back().lastOnObject = true;
  }
}

CanvasGroup::Effective CanvasGroup::Evaluate(const Link* begin, const Link* end) {
  Effective e;
  bool stop = false;
  for (const Link* l = begin; l != end; ++l) {
    Apply(*l->group, e, stop);
    if (stop && l->lastOnObject) break;
  }
  return e;
}

}  // namespace engine
