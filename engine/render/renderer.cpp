#include "engine/render/renderer.h"

#include "engine/core/transform.h"
#include "engine/render/sorting_layers.h"

namespace engine {

Renderer::SortKey Renderer::SortingKey() const {
  return {SortingLayers::IndexOf(sortingLayerName), sortingOrder, transform()->position().z};
}

}  // namespace engine
