#include "game/hud/text_bubble.h"

#include <gtest/gtest.h>

#include "app/scenes/text_bubble_builder.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using engine::GameObject;
using Vorozedo::TextBubble;

class TextBubbleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::RegisterScene("Bubble", [] {
      text_bubble_builder::BuildTextBubble(nullptr, {0, 0, 0}, "Default");
    });
    h.LoadScene("Bubble");
    bubble = h.Find<TextBubble>();
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(bubble->_spriteRend);
    ASSERT_TRUE(bubble->_text);
  }
  float BubbleAlpha() const { return bubble->_spriteRend->color.a; }
  float TextAlpha() const { return bubble->_text->color.a; }

  Harness h;
  TextBubble* bubble = nullptr;
};

TEST_F(TextBubbleTest, PopsInQuicklyAndFadesOutSlowlyClearingTheText) {
  bubble->SetText("Two margheritas!");
  bubble->Pop(true);
  EXPECT_TRUE(bubble->_popped);
  h.StepSeconds(TextBubble::kPopInDuration + 0.05);
  EXPECT_FLOAT_EQ(BubbleAlpha(), 1);
  EXPECT_FLOAT_EQ(TextAlpha(), 1);

  bubble->Pop(false);
  EXPECT_FALSE(bubble->_popped);
  h.StepSeconds(TextBubble::kPopOutDuration / 2);
  EXPECT_GT(TextAlpha(), 0);
  EXPECT_EQ(bubble->_text->text(), "Two margheritas!");
  h.StepSeconds(TextBubble::kPopOutDuration / 2 + 0.05);
  EXPECT_FLOAT_EQ(BubbleAlpha(), 0);
  EXPECT_FLOAT_EQ(TextAlpha(), 0);
  EXPECT_EQ(bubble->_text->text(), "");
}

TEST_F(TextBubbleTest, ANewTextPoppedInDuringTheFadeOutIsKept) {
  bubble->SetText("First");
  bubble->Pop(true);
  h.StepSeconds(0.3);
  bubble->Pop(false);
  h.StepSeconds(0.5);
  bubble->SetText("Second");
  bubble->Pop(true);
  h.StepSeconds(1.0);
  EXPECT_EQ(bubble->_text->text(), "Second");
  EXPECT_FLOAT_EQ(TextAlpha(), 1);
}

// Only a sprite of its own: it is taken as the bubble.
TEST(TextBubble, WithoutATextItSaysSoAndStillFadesTheBubble) {
  Harness h;
  engine::SceneManager::RegisterScene("Bare bubble", [] {
    auto* go = GameObject::Create("Bare bubble");
    go->AddComponent<engine::SpriteRenderer>()->color.a = 0;
    go->AddComponent<TextBubble>();
  });
  h.LoadScene("Bare bubble");
  auto* bubble = h.Find<TextBubble>();
  bubble->SetText("lost");
  bubble->Pop(true);
  h.StepSeconds(0.5);
  EXPECT_EQ(h.log().Count(engine::LogLevel::Warning, "TextBubble Bare bubble"), 1);
  EXPECT_FLOAT_EQ(bubble->_spriteRend->color.a, 1);
}

}  // namespace
}  // namespace forno_test
