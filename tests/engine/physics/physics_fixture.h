// Fresh engine state for the 2D query tests, and a shorthand for placing colliders.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/sorting_layers.h"

namespace engine::physics_test {

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Engine::Get().Reset();
    Application::ResetForTests();
    SortingLayers::Reset();
  }
  void TearDown() override {
    Engine::Get().Reset();
    SortingLayers::Reset();
  }

  // A new object at POSITION, turned by ROTATION degrees and scaled, carrying collider T.
  template <class T>
  static T* Place(const std::string& name, Vector3 position, float rotation = 0, Vector2 scale = {1, 1},
                  Transform* parent = nullptr) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalEulerAngles({0, 0, rotation});
    go->transform()->SetLocalScale({scale.x, scale.y, 1});
    return go->AddComponent<T>();
  }
};

}  // namespace engine::physics_test
