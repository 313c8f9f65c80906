#include "engine/tween/render_tweens.h"

#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "tests/engine/core/engine_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

class RenderTweens : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Tweens::KillAll();
    auto* go = GameObject::CreateWith<RectTransform>("thing");
    rt = static_cast<RectTransform*>(go->transform());
    rt->SetAnchoredPosition({10, 20});
    rt->SetSizeDelta({100, 50});
    image = go->AddComponent<Image>();
    group = go->AddComponent<CanvasGroup>();
    sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    text = GameObject::Create("text")->AddComponent<WorldText>();
  }
  void TearDown() override {
    Tweens::KillAll();
    EngineTest::TearDown();
  }
  static void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) Tweens::Update(0.01f, 0.01f);
  }

  RectTransform* rt = nullptr;
  Image* image = nullptr;
  CanvasGroup* group = nullptr;
  SpriteRenderer* sprite = nullptr;
  WorldText* text = nullptr;
};

TEST_F(RenderTweens, ReachHalfWayAtHalfTimeAndTheEndAtTheEnd) {
  const Color red = Color::FromRGB(0xFF0000);
  struct Case {
    const char* name;
    std::function<Tween()> start;
    std::function<float()> read;
    float from, to;
  } cases[] = {
      {"sprite colour", [&] { return DOColor(sprite, red, 1); }, [&] { return sprite->color.g; }, 1, 0},
      {"sprite fade", [&] { return DOFade(sprite, 0, 1); }, [&] { return sprite->color.a; }, 1, 0},
      {"world text fade", [&] { return DOFade(text, 0, 1); }, [&] { return text->color.a; }, 1, 0},
      {"graphic colour", [&] { return DOColor(image, red, 1); }, [&] { return image->color.b; }, 1, 0},
      {"graphic fade", [&] { return DOFade(image, 0.5f, 1); }, [&] { return image->color.a; }, 1, 0.5f},
      {"group fade", [&] { return DOFade(group, 0, 1); }, [&] { return group->alpha; }, 1, 0},
      {"anchored position",
       [&] {
         return DOAnchorPos(rt, {30, 60}, 1);
       },
       [&] { return rt->anchoredPosition().y; }, 20, 60},
      {"anchored x", [&] { return DOAnchorPosX(rt, 50, 1); }, [&] { return rt->anchoredPosition().x; }, 10, 50},
      {"anchored y", [&] { return DOAnchorPosY(rt, 0, 1); }, [&] { return rt->anchoredPosition().y; }, 20, 0},
      {"size",
       [&] {
         return DOSizeDelta(rt, {300, 50}, 1);
       },
       [&] { return rt->sizeDelta().x; }, 100, 300},
      {"fill", [&] { return DOFillAmount(image, 0.2f, 1); }, [&] { return image->fillAmount(); }, 1, 0.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.start().SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(c.read(), (c.from + c.to) / 2, 1e-3f);
    Run(0.5f);
    EXPECT_NEAR(c.read(), c.to, 1e-5f);
    Tweens::KillAll();
    SetUp();
  }
}

TEST_F(RenderTweens, FillStaysInRangeAndTweensEndWithTheirTarget) {
  DOFillAmount(image, 0, 2).SetEase(Ease::InBack);  // first swings past its start
  Run(0.2f);
  EXPECT_LE(image->fillAmount(), 1);
  Tween fade = DOFade(sprite, 0, 1);
  Destroy(sprite->gameObject());
  Step();
  Run(1);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(DOKill(image), 1);
}

}  // namespace
}  // namespace forno_test
