#include "engine/render/sorting_layers.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"

namespace forno_test {
namespace {

using namespace engine;

class SortingLayersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Engine::Get().Reset();
    SortingLayers::Reset();
  }
  void TearDown() override {
    Engine::Get().Reset();
    SortingLayers::Reset();
  }
};

TEST_F(SortingLayersTest, IndicesFollowTheOrderTheGameSets) {
  SortingLayers::SetOrder({"Background", "Default", "Food", "Food", "Overlay"});
  EXPECT_EQ(SortingLayers::order(), (std::vector<std::string>{"Background", "Default", "Food", "Overlay"}));
  EXPECT_EQ(SortingLayers::IndexOf("Background"), 0);
  EXPECT_EQ(SortingLayers::IndexOf("Default"), 1);
  EXPECT_EQ(SortingLayers::IndexOf("Overlay"), 3);
}

TEST_F(SortingLayersTest, DefaultAlwaysExists) {
  EXPECT_EQ(SortingLayers::IndexOf("Default"), 0);
  SortingLayers::SetOrder({"Food", "Overlay"});
  EXPECT_EQ(SortingLayers::IndexOf("Default"), 0);
  EXPECT_EQ(SortingLayers::IndexOf("Food"), 1);
}

TEST_F(SortingLayersTest, AnUnknownNameWarnsOnceAndSortsAsDefault) {
  SortingLayers::SetOrder({"Background", "Default", "Food"});
  LogCapture log;
  EXPECT_EQ(SortingLayers::IndexOf("Fod"), 1);
  EXPECT_EQ(SortingLayers::IndexOf("Fod"), 1);
  EXPECT_EQ(SortingLayers::IndexOf("Topping"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "'Fod'"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "'Topping'"), 1);
}

struct SortedRenderer : Renderer {};

TEST_F(SortingLayersTest, ARenderersKeyTakesItsLayerOrderAndWorldDepth) {
  SortingLayers::SetOrder({"Default", "Food"});
  auto* parent = GameObject::Create("tray");
  parent->transform()->SetLocalPosition({0, 0, 2});
  auto* child = GameObject::Create("slice", parent->transform());
  child->transform()->SetLocalPosition({0, 0, -0.5f});
  auto* r = child->AddComponent<SortedRenderer>();
  r->sortingLayerName = "Food";
  r->sortingOrder = 7;
  Renderer::SortKey key = r->SortingKey();
  EXPECT_EQ(key.layer, 1);
  EXPECT_EQ(key.order, 7);
  EXPECT_FLOAT_EQ(key.depth, 1.5f);
}

TEST_F(SortingLayersTest, KeysCompareByLayerThenOrderThenNearness) {
  using Key = Renderer::SortKey;
  struct Case {
    const char* name;
    Key below, above;
  };
  const Case cases[] = {
      {"a later layer is above whatever its order", {0, 100, -5}, {1, -100, 5}},
      {"a higher order is above whatever its depth", {1, 0, -5}, {1, 1, 5}},
      {"at equal layer and order the nearer is above", {1, 1, 0.5f}, {1, 1, 0.25f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(c.below < c.above);
    EXPECT_FALSE(c.above < c.below);
  }
}

}  // namespace
}  // namespace forno_test
