// Fresh engine state for the 2D query tests, and a shorthand for placing colliders.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sorting_layers.h"
#include "tests/support/engine_test.h"

namespace forno_test {

using namespace engine;

class PhysicsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SortingLayers::Reset();
  }
  void TearDown() override {
    EngineTest::TearDown();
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

}  // namespace forno_test
