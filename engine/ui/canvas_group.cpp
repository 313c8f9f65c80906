#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine {

CanvasGroup::Effective CanvasGroup::Evaluate(const GameObject* element) {
  Effective e;
  for (const Transform* t = element ? element->transform() : nullptr; t; t = t->parent()) {
    bool stop = false;
    for (const CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->isActiveAndEnabled()) continue;
      e.alpha *= g->alpha;
      e.interactable = e.interactable && g->interactable;
      e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) break;
  }
  return e;
}

}  // namespace engine
