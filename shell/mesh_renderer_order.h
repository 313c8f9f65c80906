// Puts a renderer that is not a sprite (text, drawn shapes) into the default sorting layer at a
// fixed order, so it shows above the sprites it belongs with.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/renderer.h"

class MeshRendererOrder : public engine::Component {
 public:
  engine::Ref<engine::Renderer> _mesh;

  static constexpr const char* kLayer = "Default";
  static constexpr int kOrder = 5;

  void Start() override;
};
