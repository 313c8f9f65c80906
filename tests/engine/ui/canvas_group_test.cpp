#include "engine/ui/canvas_group.h"

#include "ui_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

struct GroupSetup {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
  bool enabled = true;
};

void Configure(CanvasGroup* g, const GroupSetup& s) {
  g->alpha = s.alpha;
  g->interactable = s.interactable;
  g->blocksRaycasts = s.blocksRaycasts;
  g->ignoreParentGroups = s.ignoreParentGroups;
  g->SetEnabled(s.enabled);
}

TEST_F(UiTest, NestedGroupsMultiplyAlphaAndAllTheirFlagsMustBeOn) {
  struct Case {
    const char* name;
    GroupSetup outer, inner;
    CanvasGroup::Effective expected;
  };
  const Case cases[] = {
      {"alphas multiply", {.alpha = 0.5f}, {.alpha = 0.5f}, {0.25f, true, true}},
      {"an outer flag off turns it off below", {.interactable = false}, {}, {1, false, true}},
      {"an inner flag off stays off", {}, {.blocksRaycasts = false}, {1, true, false}},
      {"ignoring the parents starts afresh",
       {.alpha = 0.2f, .blocksRaycasts = false},
       {.alpha = 0.5f, .ignoreParentGroups = true},
       {0.5f, true, true}},
      {"a disabled group counts for nothing",
       {.alpha = 0.5f, .interactable = false},
       {.alpha = 0.1f, .blocksRaycasts = false, .enabled = false},
       {0.5f, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas* canvas = MakeCanvas();
    RectTransform* outer = MakeElement("outer", canvas->transform());
    RectTransform* inner = MakeElement("inner", outer);
    RectTransform* leaf = MakeElement("leaf", inner);
    Configure(outer->gameObject()->AddComponent<CanvasGroup>(), c.outer);
    Configure(inner->gameObject()->AddComponent<CanvasGroup>(), c.inner);
    CanvasGroup::Effective e = CanvasGroup::Evaluate(leaf->gameObject());
    EXPECT_FLOAT_EQ(e.alpha, c.expected.alpha);
    EXPECT_EQ(e.interactable, c.expected.interactable);
    EXPECT_EQ(e.blocksRaycasts, c.expected.blocksRaycasts);
    Destroy(canvas->gameObject());
    Step();
  }
}

}  // namespace
}  // namespace forno_test
