#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine {

CanvasGroup::Effective CanvasGroup::Evaluate(const GameObject* element) {
  std::vector<Link> chain;
  CollectChain(element, chain);
  return Evaluate(chain.data(), chain.data() + chain.size());
}

void CanvasGroup::CollectChain(const GameObject* element, std::vector<Link>& out) {
  for (const Transform* t = element ? element->transform() : nullptr; t; t = t->parent()) {
    const size_t before = out.size();
    for (const CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) out.push_back({g, false});
    if (out.size() > before) out.back().lastOnObject = true;
  }
}

CanvasGroup::Effective CanvasGroup::Evaluate(const Link* begin, const Link* end) {
  Effective e;
  bool stop = false;
  for (const Link* l = begin; l != end; ++l) {
    const CanvasGroup* g = l->group;
    if (g->isActiveAndEnabled()) {
      e.alpha *= g->alpha;
      e.interactable = e.interactable && g->interactable;
      e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
      stop = stop || g->ignoreParentGroups;
    }
    if (stop && l->lastOnObject) break;
  }
  return e;
}

}  // namespace engine
