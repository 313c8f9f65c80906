#include "engine/physics/physics_2d.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/collider_2d.h"

namespace engine {
namespace {

// The colliders on active objects, looked up again only after the scenes' structure changed
// (an object or component added, activated or moved): a pointer's every move queries them, and
// the lookup walks every component. Held as handles, so a destroyed one reads empty.
std::vector<Collider2D*> Queryable() {
  static std::vector<Ref<Collider2D>> found;
  static uint64_t foundAt = ~uint64_t{0};
  if (foundAt != GameObject::structureVersion()) {
    const std::vector<Collider2D*> all = Engine::Get().FindObjectsOfType<Collider2D>();
    found.assign(all.begin(), all.end());
    foundAt = GameObject::structureVersion();
  }
  std::vector<Collider2D*> out;
  out.reserve(found.size());
  for (const Ref<Collider2D>& ref : found)
    if (Collider2D* c = ref.get(); c && c->isQueryable()) out.push_back(c);
  return out;
}

}  // namespace

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
  std::vector<Collider2D*> all = OverlapPointAll(point);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point) {
  struct Hit {
    Collider2D* collider;
    Renderer::SortKey key;
  };
  std::vector<Hit> hits;
  for (Collider2D* c : Queryable())
    if (c->OverlapPoint(point)) hits.push_back({c, c->SortingKey()});
  // The scenes list colliders in creation order; reversed, the later of two equals comes first.
  std::reverse(hits.begin(), hits.end());
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return b.key < a.key; });
  std::vector<Collider2D*> out;
  out.reserve(hits.size());
  for (const Hit& h : hits) out.push_back(h.collider);
  return out;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance) {
  RaycastHit2D best;
  Renderer::SortKey bestKey;
  for (Collider2D* c : Queryable()) {
    std::optional<float> t = c->Raycast(origin, direction, distance);
    if (!t) continue;
    Renderer::SortKey key = c->SortingKey();
    // At equal distance the one on top wins.
    if (!best || *t < best.distance || (*t == best.distance && !(key < bestKey))) {
      best = {c, origin + direction.normalized() * *t, *t};
      bestKey = key;
    }
  }
  return best;
}

}  // namespace engine
