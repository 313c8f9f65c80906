#include "shell/text_shake_tween.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using engine::GameObject;

TextShakeTween* MakeCounter() {
  auto* go = GameObject::CreateWith<engine::RectTransform>("Counter");
  go->SetActive(false);
  go->transform()->SetLocalScale({2, 2, 1});
  auto* shaking = go->AddComponent<TextShakeTween>();
  shaking->_text = go->AddComponent<engine::RichText>();
  go->SetActive(true);
  return shaking;
}

TEST(TextShakeTween, SettingATextPunchesTheParentAndRestoresItsScale) {
  Harness h;
  TextShakeTween* counter = MakeCounter();
  counter->SetText("12.00");
  EXPECT_EQ(counter->text(), "12.00");
  h.StepSeconds(0.1);
  EXPECT_NE(counter->transform()->localScale().x, 2) << "punching";
  h.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(counter->transform()->localScale().x, 2);
}

TEST(TextShakeTween, ASecondTextRestartsThePunchFromTheStoredScale) {
  Harness h;
  TextShakeTween* counter = MakeCounter();
  counter->SetText("1.00");
  h.StepSeconds(0.05);
  counter->SetText("2.00", 0.5f);
  EXPECT_FLOAT_EQ(counter->transform()->localScale().x, 2);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 1);
  h.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(counter->transform()->localScale().x, 2);
}

TEST(TextShakeTween, WithoutShakeOnlyTheTextChanges) {
  Harness h;
  TextShakeTween* counter = MakeCounter();
  counter->SetText("3.00", false);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
  EXPECT_EQ(counter->text(), "3.00");
}

}  // namespace
}  // namespace forno_test
