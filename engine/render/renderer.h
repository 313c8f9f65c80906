// Base of everything drawn in the world. It carries what decides the drawing order, which is
// also the order in which the pointer finds things: sorting layer, order within the layer,
// then depth. The camera looks down +z, so a lower z is nearer and drawn on top.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {

class Renderer : public Component {
 public:
  // Where a thing sits in the drawing order. A key that compares less is drawn first, below.
  struct SortKey {
    int layer = 0;    // index in SortingLayers
    int order = 0;    // sortingOrder within the layer
    float depth = 0;  // world z: lower is nearer
    bool operator<(const SortKey& o) const {
      if (layer != o.layer) return layer < o.layer;
      if (order != o.order) return order < o.order;
      return depth > o.depth;
    }
  };

  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  SortKey SortingKey() const;

 protected:
  Renderer() = default;
};

}  // namespace engine
