// The emojis over a customer's head, built from the shipped look: the picture by stars, the
// rise and fades in time, and the return to a hidden emoji at its place; and their data file.
#include "game/customers/emoji.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/scenes/emoji_builder.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/sprite_renderer.h"
#include "tests/game/core/game_scene_fixture.h"
#include "tests/support/designer_file.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using namespace engine;
using namespace Vorozedo;

// Builds the emojis through the game's own builder and steps a harness clock to check their
// pictures, their animation and the data file behind their look. Each fixture test starts from a
// newly loaded scene, whose callback fills the list of emojis. A test then takes one emoji from
// the list, gives it a star count and, for the motion, plays its tween. The data file test needs
// no scene and compares whole settings values instead.
class EmojiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::RegisterScene("Emojis", [this] {
      head = GameObject::Create("Head")->transform();
      emojis = emoji_builder::BuildEmojis(head);
    });
    UseProjectContent();
    h.LoadScene("Emojis");
    ASSERT_EQ(emojis.size(), static_cast<size_t>(EmojiData::Settings{}.count));
  }
  static float Alpha(const Emoji& e) { return e.spriteRenderer->color.a; }

  Harness h;
  Transform* head = nullptr;
  std::vector<Ref<Emoji>> emojis;
};

TEST_F(EmojiTest, EachStarCountShowsItsPictureTransparent) {
  Emoji& e = *emojis[0];
  for (int stars = 1; stars <= 5; ++stars) {
    SCOPED_TRACE(stars);
    // Made opaque first, so the zero alpha checked below must come from SetUp and not from the
    // previous round.
    e.spriteRenderer->color.a = 1;
    e.SetUp(stars);
    EXPECT_EQ(e.spriteRenderer->sprite.art, "art/emojis/emoji_" + std::to_string(stars) + ".svg");
    EXPECT_EQ(Alpha(e), 0);
  }
  // These are the counts just outside 1 to 5. The loop above ended on 5, so picture 5 has to stay.
  for (int stars : {0, 6}) {
    e.SetUp(stars);
    EXPECT_EQ(e.spriteRenderer->sprite.art, "art/emojis/emoji_5.svg") << "unchanged for " << stars;
  }
}

TEST_F(EmojiTest, AnEmojiRisesFadingInThenFadesOutAndIsHiddenAtItsPlaceAgain) {
  Emoji& e = *emojis[1];
  const EmojiData::Settings& s = e.data->settings;
  // The steps below rely on this order: with a later rise, the emoji could already be fading when
  // full alpha is expected.
  ASSERT_LT(s.duration, s.fadeOutTime) << "the shipped look rises before it fades out";
  EXPECT_FALSE(e.gameObject()->activeSelf());
  e.transform()->SetLocalPosition({0.4f, 0, 0});
  e.SetUp(4);
  Tween anim = e.Anim();
  EXPECT_TRUE(e.gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(e.GetDuration(), s.fadeOutTime + s.fadeOutDuration);

  h.StepSeconds(s.duration + 0.02);
  EXPECT_NEAR(e.transform()->localPosition().y, s.yDistance, 1e-3);
  EXPECT_FLOAT_EQ(Alpha(e), 1);
  // The clock now stands at fadeOutTime + fadeOutDuration / 2 + 0.02, just past the middle of the
  // fade, so alpha must lie strictly between 0 and 1.
  h.StepSeconds(s.fadeOutTime - s.duration + s.fadeOutDuration / 2);
  EXPECT_GT(Alpha(e), 0);
  EXPECT_LT(Alpha(e), 1);
  h.StepSeconds(s.fadeOutDuration / 2 + 0.05);
  EXPECT_FALSE(anim.IsActive());
  EXPECT_FALSE(e.gameObject()->activeSelf());
  EXPECT_EQ(e.transform()->localPosition(), (Vector3{0.4f, 0, 0}));
  EXPECT_EQ(Alpha(e), 0);
}

TEST(EmojiDataTest, TheShippedFileMatchesTheBuiltInLookAndAbsurdValuesKeepTheirDefault) {
  Log::SetEcho(false);
  DesignerFile file("data/emojis.json");
  {
    LogCapture log;
    EXPECT_EQ(emoji_data::ReadFile(file.shipped(), file.name()), EmojiData::Settings{});
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
  }
  struct Case {
    const char* pointer;
    nlohmann::json value;
    const char* field;
  };
  const Case cases[] = {
      {"/count", 1000, "count"},
      {"/count", -1, "count"},
      {"/duration", 0, "duration"},
      {"/fadeOutDuration", 1e9, "fadeOutDuration"},
      {"/fadeOutTime", -1, "fadeOutTime"},
      {"/yDistance", 1e6, "yDistance"},
      {"/size", 0, "size"},
      {"/ease", "Wobbly", "ease"},
      {"/fadeInEase", 3, "fadeInEase"},
      {"/emojis/3", 7, "3"},
  };
  // The shipped file equals the defaults, so each case differs from them in one value, and
  // comparing whole settings also shows that no other field moved. The error names the last part
  // of the pointer: "3" for /emojis/3.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pointer) + " = " + c.value.dump());
    LogCapture log;
    EXPECT_EQ(emoji_data::ReadFile(file.With(c.pointer, c.value), file.name()), EmojiData::Settings{});
    ExpectOneErrorNaming(log, file.name(), c.field);
  }
}

}  // namespace
}  // namespace forno_test
