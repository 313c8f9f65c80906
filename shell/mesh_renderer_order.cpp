#include "shell/mesh_renderer_order.h"

#include "engine/core/log.h"

void MeshRendererOrder::Start() {
  if (!_mesh) {
    engine::Log::Warning("MeshRendererOrder " + name() + ": no renderer to order");
    return;
  }
  _mesh->sortingLayerName = kLayer;
  _mesh->sortingOrder = kOrder;
}
